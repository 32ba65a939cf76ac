#pragma once

#include "runtime/core/Static.h"
#include "runtime/core/Value.h"
#include "runtime/net/HttpLoader.h"

#include <QRectF>

#include <optional>

namespace kardelo::device {

/// The social network's web API, at the setting "hosts/graph". Its dialogs are the simulated phone's own, and whoever
/// confirms the login becomes the person of the setting "device/socialAccount".
class SocialWebApi : public Object, public Singleton<SocialWebApi> {
public:
    /// The answer, or else none and what went wrong. Both are none after a dialog was cancelled.
    using Result = Callback<Value, Value>;
    /// Where a dialog's web view lies on the stage; without one the dialog places itself.
    using WebView = std::optional<QRectF>;

    static constexpr auto FEED_DIALOG = "feed";
    static constexpr auto REQUEST_DIALOG = "apprequests";
    static constexpr auto PAY_DIALOG = "pay";
    static constexpr auto FRIEND_DIALOG = "friends";

    explicit SocialWebApi(Token) {}

    /// Answers with the session that the device has kept, or with none.
    void init(const QString& appId, Result onResult);
    void login(const QString& permissions, Result onResult, WebView webView = {});
    void logout();
    bool hasSession() const { return !accessToken().isEmpty(); }

    /// A graph request. `path` starts with "/", and is percent-encoded already.
    void api(const QString& path, Result onResult, const Value& parameters = {},
             HttpRequest::Method method = HttpRequest::Method::Get);
    /// A request dialog answers with its id under "request", followed by the recipients.
    void dialog(const QString& type, const Value& parameters, Result onResult, WebView webView = {});

    static QString pictureUrl(const QString& userId);

private:
    static QString accessToken();
    void send(const QString& path, const UrlVariables& variables, HttpRequest::Method method, Result onResult);
    void askToSend(const Value& parameters, const Value& friends, Result onResult, WebView webView);
};

} // namespace kardelo::device
