#include "runtime/device/SocialClient.h"

#include "runtime/core/Clock.h"
#include "runtime/device/Extensions.h"
#include "runtime/device/SocialWebApi.h"

namespace kardelo::device {

namespace {

std::vector<SocialPerson> readPeople(const Value::List& records)
{
    std::vector<SocialPerson> people;
    for (const Value& record : records) {
        if (!record.contains("id"))
            continue;
        people.push_back({record["id"].toString(), record["name"].toString(), record["gender"].toString(),
                          record["location"].toString(), record["email"].toString(), record["installed"].toBool(),
                          record});
    }
    return people;
}

/// Does everything through the web API, and turns its results into reports.
class LocalSocialClient : public SocialClient {
public:
    bool isNetworkSupported() const override { return true; }

    void init(const QString& appId, const QString&) override
    {
        _api->init(appId, {this, [this](const Value& session, const Value&) {
                               if (!session.isNone())
                                   dispatchEvent(SocialReport(SocialReport::LOGGED_IN));
                           }});
    }

    bool isAuthenticated() const override { return _api->hasSession(); }

    void authenticate(const QString& permissions) override
    {
        if (!std::exchange(_isAuthenticating, true))
            _api->login(permissions, {this, &LocalSocialClient::onLogin});
    }

    void logout() override
    {
        _api->logout();
        callLater({this, [this] { dispatchEvent(SocialReport(SocialReport::LOGGED_OUT)); }});
    }

    void requestMyProfile() override { request("me", {}); }
    void requestMyFriends(const Value& options) override { request("me/friends", options); }

    void showRequestDialog(const QString& message, const QString& title, const QString& recipient) override
    {
        showDialog(SocialWebApi::REQUEST_DIALOG,
                   Value::map({{"message", message}, {"title", title}, {"to", recipient}}));
    }

    void showFeedDialog(const FeedPost& post) override
    {
        showDialog(SocialWebApi::FEED_DIALOG, Value::map({{"name", post.name},
                                                          {"caption", post.caption},
                                                          {"message", post.message},
                                                          {"description", post.description},
                                                          {"link", post.link},
                                                          {"picture", post.picture}}));
    }

private:
    void onLogin(const Value& session, const Value& failure)
    {
        _isAuthenticating = false;
        SocialReport report(!session.isNone()  ? SocialReport::LOGGED_IN
                            : failure.isNone() ? SocialReport::LOGIN_CANCELLED
                                               : SocialReport::LOGIN_FAILED);
        report.data = failure;
        dispatchEvent(report);
    }

    void request(const QString& path, const Value& options)
    {
        const auto onResult = [this, path](const Value& answer, const Value& failure) {
            SocialReport report(failure.isNone() ? SocialReport::REQUEST_RESPONSE : SocialReport::REQUEST_FAILED);
            report.graphPath = path;
            report.data = failure;
            if (answer.isMap())
                report.friends = readPeople(answer.contains("data") ? answer["data"].items() : Value::List{answer});
            dispatchEvent(report);
        };
        _api->api('/' + path, {this, onResult}, options);
    }

    void showDialog(const QString& type, const Value& parameters)
    {
        const auto onResult = [this, type](const Value& answer, const Value& failure) {
            SocialReport report(!answer.isNone()   ? SocialReport::DIALOG_FINISHED
                                : failure.isNone() ? SocialReport::DIALOG_CANCELLED
                                                   : SocialReport::DIALOG_FAILED);
            report.dialogType = type;
            report.data = answer.isNone() ? failure : answer;
            dispatchEvent(report);
        };
        _api->dialog(type, parameters, {this, onResult});
    }

    Ref<SocialWebApi> _api = SocialWebApi::getInstance();
    bool _isAuthenticating = false;
};

} // namespace

bool SocialClient::isSupported()
{
    return hasExtension("social");
}

Ref<SocialClient> SocialClient::create()
{
    return make<LocalSocialClient>();
}

} // namespace kardelo::device
