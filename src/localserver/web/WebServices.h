#pragma once

#include "localserver/web/SocialGraph.h"

#include <QHostAddress>

#include <functional>
#include <memory>

class QHttpServer;

namespace kardelo::server {

/// Everything that the client asks of the back end over HTTP, on one port. docs/web-services.md lists the paths.
class WebServices {
public:
    struct Options {
        QString contentFolder;
        /// What the language service selects for every player.
        QString language = "hn";
        /// The banner network that the ad provider names.
        QString adProvider = "none";
        QString fontFolder = "/usr/share/fonts/truetype/noto";
    };

    /// Sees every request first, and may answer in the services' place.
    using Interceptor = std::function<std::optional<WebAnswer>(const WebRequest&)>;

    explicit WebServices(Options options);
    WebServices(const WebServices&) = delete;
    ~WebServices();

    /// Port 0 takes any that is free. Gives the port; throws when it cannot be had.
    quint16 listen(const QHostAddress& host = QHostAddress::LocalHost, quint16 port = 0);
    /// Such as "http://127.0.0.1:8460".
    QString address() const;
    const SocialGraph& graph() const { return _graph; }

    /// What the server configuration file names. The room server runs on the same host.
    void setRoomServer(quint16 port, const QString& zone);
    void setLanguage(const QString& code) { _options.language = code; }
    void setAdProvider(const QString& name) { _options.adProvider = name; }
    /// Adds to the device data, or replaces one of its values.
    void setStartUpValue(const QString& key, const Value& value) { _extraStartUpValues.set(key, value); }
    void setInterceptor(Interceptor interceptor) { _interceptor = std::move(interceptor); }

private:
    WebAnswer answer(const WebRequest& request);

    WebAnswer probe(const WebRequest&) const;
    WebAnswer deviceData(const WebRequest&) const;
    WebAnswer adProvider(const WebRequest&) const;
    WebAnswer guestLogin(const WebRequest& request) const;
    WebAnswer language(const WebRequest&) const;
    WebAnswer serverConfiguration(const WebRequest&) const;
    WebAnswer fontPackage(const QString& fileName) const;

    Options _options;
    ContentFolder _content;
    SocialGraph _graph;
    std::unique_ptr<QHttpServer> _http;
    Interceptor _interceptor;
    Value _extraStartUpValues = Value::map();
    QString _host;
    quint16 _port = 0;
    quint16 _roomPort = 0;
    QString _zone;
};

} // namespace kardelo::server
