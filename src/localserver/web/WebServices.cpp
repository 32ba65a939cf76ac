/*
 * Serves the client's HTTP calls on one port. The handler set in the constructor runs each request
 * through answer() inside a turn of the event loop and writes the result out. answer() asks the
 * interceptor, then a table of exact paths, then path prefixes, so an earlier step hides the later
 * ones. listen() has to come before the addresses in the replies are of use, since it sets the
 * host and port they are built from; setRoomServer() supplies the port and zone of the server
 * configuration.
 */
#include "localserver/web/WebServices.h"

#include "runtime/art/FontPackage.h"
#include "runtime/core/EventLoop.h"

#include <QFile>
#include <QHttpServer>
#include <QRegularExpression>
#include <QTcpServer>

namespace kardelo::server {

namespace {

constexpr auto APP_VERSION = "1.0.0";
constexpr auto SERVER_CONFIGURATION = "/rummy/sfs-config.xml";
constexpr const char* FONTS[] = {"NotoSans", "NotoSansDevanagari"};

/// Devices that share a server choose their own languages by a host that ends like "/in/en".
const QRegularExpression LANGUAGE_PREFIX("^/in/(\\w+)");

// An empty rest still counts as a match: "/graph/" below "/graph/" gives an empty string, while a
// path outside the folder gives no value at all.
std::optional<QString> below(const QString& folder, const QString& path)
{
    return path.startsWith(folder) ? std::optional(path.mid(folder.size())) : std::nullopt;
}

} // namespace

WebServices::WebServices(Options options)
    : _options(std::move(options)),
      _content(_options.contentFolder),
      _graph(_content),
      _http(std::make_unique<QHttpServer>())
{
    // No route is registered on the server, so this handler for unmatched requests receives them
    // all.
    _http->setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        // This stands until the turn assigns an answer, so a turn that ends without one still
        // sends a reply.
        WebAnswer result{500, "Internal error"};
        EventLoop::runTurn([&] {
            result = answer({request.method() == QHttpServerRequest::Method::Post,
                             Url::parse(request.url().toString(QUrl::FullyEncoded)), request.body()});
        });
        responder.write(result.body, result.contentType, QHttpServerResponder::StatusCode(result.status));
    });
}

// Defined here because the header only declares QHttpServer, and unique_ptr needs the complete
// type to delete it.
WebServices::~WebServices() = default;

quint16 WebServices::listen(const QHostAddress& host, quint16 port)
{
    _host = host.toString();
    auto socket = std::make_unique<QTcpServer>();
    if (!socket->listen(host, port))
        throw Error(QString("Cannot listen on the web port %1: %2").arg(port).arg(socket->errorString()));
    // With port 0 the system has picked the port, so the socket has to be asked for the real one.
    _port = socket->serverPort();
    // The socket must already be listening when it is bound. The HTTP server owns it from here on;
    // until then the unique_ptr frees it if listening fails.
    _http->bind(socket.release());
    return _port;
}

QString WebServices::address() const
{
    return QString("http://%1:%2").arg(_host).arg(_port);
}

void WebServices::setRoomServer(quint16 port, const QString& zone)
{
    _roomPort = port;
    _zone = zone;
}

WebAnswer WebServices::answer(const WebRequest& request)
{
    using Service = WebAnswer (WebServices::*)(const WebRequest&) const;
    constexpr std::pair<const char*, Service> SERVICES[] = {
        {"/", &WebServices::probe},
        {"/rummy/devices/android/hindi/v1.0.0/getData.php", &WebServices::deviceData},
        {"/rummy/devices/IOS/v3.0.0/getData.php", &WebServices::deviceData},
        {"/rummy/getadprovider", &WebServices::adProvider},
        {"/rummy/glogin", &WebServices::guestLogin},
        {"/rummy/getLocaleData", &WebServices::language},
        {SERVER_CONFIGURATION, &WebServices::serverConfiguration},
    };

    // Calling an empty std::function would throw, hence the test. The interceptor sees the path
    // with its language prefix still in place.
    if (const auto intercepted = _interceptor ? _interceptor(request) : std::nullopt)
        return *intercepted;

    // Only this copy loses the prefix: "/in/en/rummy/glogin" is looked up as "/rummy/glogin",
    // while language() can still read "en" from the request.
    const QString path = QString(request.url.path).remove(LANGUAGE_PREFIX);
    for (const auto& [servicePath, service] : SERVICES) {
        if (path == servicePath)
            return (this->*service)(request);
    }
    // Analytics are accepted and dropped; the default answer is an empty 200.
    if (below("/analytics/", path))
        return {};
    if (const auto rest = below("/graph/", path))
        return _graph.answer(*rest, request);
    // This has to be tested before "/rummy/", which would look for the package in the content
    // folder.
    if (const auto rest = below("/rummy/fonts/", path))
        return fontPackage(*rest);
    if (const auto rest = below("/rummy/", path))
        return _content.answer(*rest);
    // A post about an achievement looks for its badge at the root, as "/7.png".
    return path.endsWith(".png") ? _content.answer("achievements" + path) : WebAnswer::notFound();
}

WebAnswer WebServices::probe(const WebRequest&) const
{
    return {200, "Kardelo's local server is running.\n"};
}

WebAnswer WebServices::deviceData(const WebRequest&) const
{
    const QString base = address() + "/rummy/";
    Value values = Value::map({
        {"appVersion", APP_VERSION},
        {"mandatoryChange", "false"},
        {"appStoreLink", address() + "/"},
        {"baseUrl", base},
        {"gameSettingsUrl", "settings.xml"},
        {"localesUrl", base + "locales.xml"},
        {"sfsConfigUrl", address() + SERVER_CONFIGURATION},
    });
    // These come last so that they win over the values above: an extra "appVersion" replaces
    // "1.0.0".
    for (const auto& [key, value] : _extraStartUpValues.entries())
        values.set(key, value);
    return WebAnswer::json(values);
}

WebAnswer WebServices::adProvider(const WebRequest&) const
{
    // "ok" would mean the client's default network; only with "error" does it read the name.
    return WebAnswer::json(Value::map({{"status", "error"}, {"provider", _options.adProvider}}));
}

WebAnswer WebServices::guestLogin(const WebRequest& request) const
{
    const QString identity = request.url.queryValue("extid");
    if (identity.isEmpty())
        return WebAnswer::json(Value::map({{"status", "error"}}));

    // The number depends on the identity alone, so a returning guest gets the same id and name
    // with nothing stored. Names run from 100 to 999, so guests can share one: 1234 gives 1234 %
    // 900 = 334 and thus "Guest 434".
    const quint32 number = stableHash(identity);
    return WebAnswer::json(Value::map({
        {"status", "ok"},
        {"user_id", number},
        {"name", QString("Guest %1").arg(100 + number % 900)},
        {"icon", address() + "/graph/" + Url::encode(identity) + "/picture"},
        {"extid", identity},
        {"did", request.url.queryValue("did")},
    }));
}

WebAnswer WebServices::language(const WebRequest& request) const
{
    const auto prefix = LANGUAGE_PREFIX.match(request.url.path);
    const QString code = prefix.hasMatch() ? prefix.captured(1) : _options.language;
    return WebAnswer::json(Value::map({{"status", "ok"}, {"sel_lang", code}}));
}

WebAnswer WebServices::serverConfiguration(const WebRequest&) const
{
    // The zone is free text, so it is escaped to keep the XML well formed. Passing all three
    // values to one arg() call keeps a "%1" inside the zone from being filled in as well.
    const QString file = QString("<config><host>%1</host><port>%2</port><zone>%3</zone></config>\n")
                             .arg(_host, QString::number(_roomPort), _zone.toHtmlEscaped());
    return {200, file.toUtf8(), "application/xml"};
}

WebAnswer WebServices::fontPackage(const QString& fileName) const
{
    for (const QString font : FONTS) {
        QFile file(_options.fontFolder + '/' + font + "-Regular.ttf");
        // The requested name is only compared with the known fonts and never becomes part of a
        // file path. A font that is not installed ends in the same 404 as an unknown name.
        if (fileName == font + ".clips" && file.open(QIODevice::ReadOnly))
            return {200, packFont(font, file.readAll()), "application/octet-stream"};
    }
    return WebAnswer::notFound();
}

} // namespace kardelo::server
