#include "runtime/device/SocialWebApi.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Configuration.h"
#include "runtime/core/Json.h"
#include "runtime/device/Dialog.h"
#include "runtime/device/TrackingTags.h"
#include "runtime/storage/EncryptedStore.h"

namespace kardelo::device {

namespace {

constexpr auto SERVICE = "Social network";
constexpr auto SESSION_ITEM = "SocialSession";

Value sessionOf(const QString& token)
{
    return token.isEmpty() ? Value() : Value::map({{"accessToken", token}});
}

} // namespace

void SocialWebApi::init(const QString&, Result onResult)
{
    callLater({this, [onResult] { onResult(sessionOf(accessToken()), {}); }});
}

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
        const QString shared = permissions.split(',').replaceInStrings("user_", "").join(" and ");
        Dialog::open({SERVICE, "Continue as " + profile["name"].toString() + "?",
                      "The game will see your name, your picture and your friends, and also your " + shared + ".",
                      "Continue"},
                     {this, onAnswer}, webView);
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
    if (type == REQUEST_DIALOG) {
        const auto onFriends = [=, this](const Value& friends, const Value& failure) {
            failure.isNone() ? askToSend(parameters, friends["data"], onResult, webView) : onResult({}, failure);
        };
        return api("/me/friends", {this, onFriends});
    }

    const bool isPost = type == FEED_DIALOG;
    const auto onAnswer = [=](bool confirmed) {
        onResult(confirmed ? Value::map({{isPost ? "post_id" : "order_id", randomHex(16)}}) : Value(), {});
    };
    Dialog::open(
        {SERVICE, parameters["name"].toString(), parameters["description"].toString(), isPost ? "Post" : "Pay"},
        {this, onAnswer}, webView);
}

QString SocialWebApi::pictureUrl(const QString& userId)
{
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
        onResult(answer, {});
    };
    // The reason would quote the address, and with it the access token.
    const auto onError = [onResult](const HttpFailure& failure) {
        onResult({}, QString("The request failed with status %1").arg(failure.status));
    };
    HttpLoader::load({Configuration::text("hosts/graph") + path.mid(1), variables, method},
                     {.onComplete = {this, onComplete}, .onError = {this, onError}});
}

/// A request that names no recipient goes to the friends who do not play yet.
void SocialWebApi::askToSend(const Value& parameters, const Value& friends, Result onResult, WebView webView)
{
    const QString recipient = parameters["to"].toString();
    QStringList ids, names;
    for (const Value& person : friends.items()) {
        if (recipient.isEmpty() ? !person["installed"].toBool() : person["id"].toString() == recipient) {
            ids.append(person["id"].toString());
            names.append(person["name"].toString());
        }
    }
    if (ids.isEmpty() && !recipient.isEmpty())
        ids.append(recipient);

    Value answer = Value::map({{"request", randomHex(16)}});
    for (int index = 0; index < ids.size(); ++index)
        answer.set(QString("to[%1]").arg(index), ids[index]);
    const QString addressLine = names.isEmpty() ? QString() : "\nTo: " + names.join(", ");
    Dialog::open({SERVICE, parameters["title"].toString(), parameters["message"].toString() + addressLine, "Send"},
                 {this, [=](bool confirmed) { onResult(confirmed ? answer : Value(), {}); }}, webView);
}

} // namespace kardelo::device
