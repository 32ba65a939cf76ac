/*
 * An interceptor logs each web request before looking for a prepared answer; the query methods
 * filter copies of that log, and analytics parses the matching bodies as JSON.
 */
#include "support/WebSpy.h"

#include "runtime/core/Configuration.h"

namespace kardelo {

using server::WebAnswer;
using server::WebRequest;

WebSpy::WebSpy(server::WebServices& web) : _web(web)
{
    _web.setInterceptor([this](const WebRequest& request) -> std::optional<WebAnswer> {
        _requests.push_back(request);
        // Keys are tried in sorted order: with "/cev" and "1.0/cev" both set, "/1.0/cev" gets the
        // answer for "/cev".
        for (const auto& [path, answer] : _answers) {
            if (request.url.path.endsWith(path))
                return answer;
        }
        return {};
    });
    serveClient();
}

WebSpy::~WebSpy()
{
    // The interceptor captured `this`, so the services must outlive the spy.
    _web.setInterceptor({});
}

void WebSpy::serveClient() const
{
    Configuration::set("hosts/local", _web.address());
}

std::vector<WebRequest> WebSpy::requests(const QString& path) const
{
    auto matching = _requests;
    // An empty path ends every path, so it keeps all requests.
    std::erase_if(matching, [&](const WebRequest& request) { return !request.url.path.endsWith(path); });
    return matching;
}

WebRequest WebSpy::last(const QString& path) const
{
    const auto matching = requests(path);
    if (matching.empty())
        throw Error("Nobody has asked for " + path);
    return matching.back();
}

std::vector<Value> WebSpy::analytics(const QString& type) const
{
    std::vector<Value> messages;
    // Type "cev" selects paths ending in "/1.0/cev", oldest first.
    for (const WebRequest& request : requests("/1.0/" + type))
        messages.push_back(Json::parse(QString::fromUtf8(request.body)));
    return messages;
}

QStringList WebSpy::analyticsEvents() const
{
    QStringList names;
    for (const Value& message : analytics("cev"))
        names.append(message["eventname"].toString());
    return names;
}

} // namespace kardelo
