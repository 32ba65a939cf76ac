/*
 * Sends requests to the social network's web API with the player's token, and asks the player
 * through dialogs. Graph requests and the login's profile lookup meet in send, which turns each
 * response into an answer or a failure. Dialogs that need only a yes take their wording from
 * questionOf, while a request dialog first loads the friends and then goes through askToSend. The
 * stored token is the only session state: login writes it, logout removes it, and accessToken
 * reads it afresh each time.
 */
#include "runtime/device/SocialWebApi.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Configuration.h"
#include "runtime/core/Json.h"
#include "runtime/device/Dialog.h"
#include "runtime/device/TrackingTags.h"
#include "runtime/storage/EncryptedStore.h"

namespace kardelo::device {

namespace {

constexpr auto SESSION_ITEM = "SocialSession";

Value sessionOf(const QString& token)
{
    return token.isEmpty() ? Value() : Value::map({{"accessToken", token}});
}

QString serviceName()
{
    return inDeviceLanguage("Social network", "सोशल नेटवर्क");
}

// The list starts with two entries, so something is left before the last one even without extra
// permissions. In English, "user_photos" alone gives "name, friends and photos".
Dialog::Texts loginTexts(const QString& userName, const QString& permissions)
{
    QStringList shared = {inDeviceLanguage("name", "नाम"), inDeviceLanguage("friends", "दोस्त")};
    if (permissions.contains("user_photos"))
        shared.append(inDeviceLanguage("photos", "तस्वीरें"));
    if (permissions.contains("user_birthday"))
        shared.append(inDeviceLanguage("birthday", "जन्मदिन"));
    const QString last = shared.takeLast();

    return {serviceName(), inDeviceLanguage("Continue as %1?", "%1 के रूप में जारी रखें?").arg(userName),
            inDeviceLanguage("The game will see your %1 and %2.", "खेल को आपकी यह जानकारी दिखेगी: %1 और %2।")
                .arg(shared.join(", "), last),
            inDeviceLanguage("Continue", "जारी रखें")};
}

/// A dialog that only has to be confirmed, and the key under which it then answers with a new id.
struct Question {
    Dialog::Texts texts;
    // Points to a string literal, so the answer callback may keep it after the Question is gone.
    const char* answerKey;
};

// Throws on an unknown type, before a dialog opens. The request dialog is not listed here, because
// SocialWebApi::dialog handles it before calling this.
Question questionOf(const QString& type, const Value& parameters)
{
    const QString name = parameters["name"].toString();
    if (type == SocialWebApi::FEED_DIALOG)
        return {{serviceName(), name, parameters["description"].toString(), inDeviceLanguage("Post", "पोस्ट करें")},
                "post_id"};
    if (type == SocialWebApi::PAY_DIALOG) {
        const QString price = inDeviceLanguage("Pay %1 credits?", "%1 क्रेडिट चुकाएँ?").arg(parameters["credits"].toInt());
        return {{serviceName(), name, price, inDeviceLanguage("Pay", "भुगतान करें")}, "order_id"};
    }
    if (type == SocialWebApi::FRIEND_DIALOG) {
        return {{serviceName(), inDeviceLanguage("Friend request", "दोस्ती का अनुरोध"),
                 inDeviceLanguage("Ask this player to be your friend?", "इस खिलाड़ी को दोस्त बनने के लिए कहें?"),
                 inDeviceLanguage("Send", "भेजें")},
                "request"};
    }
    throw Error("The social network has no dialog " + type);
}

} // namespace

void SocialWebApi::init(const QString&, Result onResult)
{
    // The session is read when the deferred call runs, so a logout made in the meantime already
    // counts.
    callLater({this, [onResult] { onResult(sessionOf(accessToken()), {}); }});
}

// Loads the profile first, because the question shows the player's name; if that fails, no dialog
// opens. api takes its token from the stored session, which is written only once the player
// confirms, so send gets the token directly here.
void SocialWebApi::login(const QString& permissions, Result onResult, WebView webView)
{
    const QString token = Configuration::text("device/socialAccount");
    const auto onAnswer = [=](bool confirmed) {
        if (confirmed)
            EncryptedStore::setItem(SESSION_ITEM, token.toUtf8());
        onResult(confirmed ? sessionOf(token) : Value(), {});
    };
    const auto onProfile = [=, this](const Value& profile, const Value& failure) {
        if (!failure.isNone())
            return onResult({}, failure);
        Dialog::open(loginTexts(profile["name"].toString(), permissions), {this, onAnswer}, webView);
    };
    send("/me", {{"access_token", token}}, HttpRequest::Method::Get, {this, onProfile});
}

void SocialWebApi::logout()
{
    EncryptedStore::removeItem(SESSION_ITEM);
}

void SocialWebApi::api(const QString& path, Result onResult, const Value& parameters, HttpRequest::Method method)
{
    UrlVariables variables;
    for (const auto& [name, value] : parameters.entries())
        variables.emplace_back(name, value.toString());
    if (hasSession())
        variables.emplace_back("access_token", accessToken());
    send(path, variables, method, std::move(onResult));
}

void SocialWebApi::dialog(const QString& type, const Value& parameters, Result onResult, WebView webView)
{
    // The friends must be there before the dialog opens, since askToSend takes both recipients and
    // names from them.
    if (type == REQUEST_DIALOG) {
        const auto onFriends = [=, this](const Value& friends, const Value& failure) {
            failure.isNone() ? askToSend(parameters, friends["data"], onResult, webView) : onResult({}, failure);
        };
        return api("/me/friends", {this, onFriends});
    }

    const Question question = questionOf(type, parameters);
    const auto onAnswer = [onResult, key = question.answerKey](bool confirmed) {
        onResult(confirmed ? Value::map({{key, randomHex(16)}}) : Value(), {});
    };
    Dialog::open(question.texts, {this, onAnswer}, webView);
}

QString SocialWebApi::pictureUrl(const QString& userId)
{
    // The setting has to end with a slash, because the id is appended straight to it.
    return Configuration::text("hosts/graph") + Url::encode(userId) + "/picture";
}

QString SocialWebApi::accessToken()
{
    return QString::fromUtf8(EncryptedStore::item(SESSION_ITEM).value_or(QByteArray()));
}

void SocialWebApi::send(const QString& path, const UrlVariables& variables, HttpRequest::Method method, Result onResult)
{
    const auto onComplete = [onResult](const HttpResponse& response) {
        Value answer;
        try {
            answer = Json::parse(response.text());
        } catch (const Error& error) {
            return onResult({}, error.message());
        }
        // Stands outside the try block, so that an Error thrown by the receiver is not taken for
        // unreadable JSON and reported as a second result.
        onResult(answer, {});
    };
    // The reason would quote the address, and with it the access token.
    const auto onError = [onResult](const HttpFailure& failure) {
        onResult({}, QString("The request failed with status %1").arg(failure.status));
    };
    // The setting brings the slash, so the path loses its own: "/me/friends" is appended as
    // "me/friends".
    HttpLoader::load({Configuration::text("hosts/graph") + path.mid(1), variables, method},
                     {.onComplete = {this, onComplete}, .onError = {this, onError}});
}

/// A request that names no recipient goes to the friends who do not play yet.
void SocialWebApi::askToSend(const Value& parameters, const Value& friends, Result onResult, WebView webView)
{
    const QString recipient = parameters["to"].toString();
    QStringList ids, names;
    for (const Value& person : friends.items()) {
        // With a recipient only that friend matches, playing or not.
        if (recipient.isEmpty() ? !person["installed"].toBool() : person["id"].toString() == recipient) {
            ids.append(person["id"].toString());
            names.append(person["name"].toString());
        }
    }
    // Someone who is not among the friends can still be asked, but without a known name the dialog
    // shows no address line.
    if (ids.isEmpty() && !recipient.isEmpty())
        ids.append(recipient);

    // Built before the dialog opens, and handed over only on a yes. Friends 7 and 9 give "to[0]" =
    // 7 and "to[1]" = 9; with nobody to ask, it holds only "request".
    Value answer = Value::map({{"request", randomHex(16)}});
    for (int index = 0; index < ids.size(); ++index)
        answer.set(QString("to[%1]").arg(index), ids[index]);
    const QString addressLine =
        names.isEmpty() ? QString() : inDeviceLanguage("\nTo: ", "\nपाने वाले: ") + names.join(", ");
    Dialog::open({serviceName(), parameters["title"].toString(), parameters["message"].toString() + addressLine,
                  inDeviceLanguage("Send", "भेजें")},
                 {this, [=](bool confirmed) { onResult(confirmed ? answer : Value(), {}); }}, webView);
}

} // namespace kardelo::device
