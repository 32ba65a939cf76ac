#pragma once

#include "localserver/web/WebServices.h"

#include <map>

namespace kardelo {

/// Records what the web services are asked, and lets a test answer in their place.
class WebSpy {
public:
    explicit WebSpy(server::WebServices& web);
    WebSpy(const WebSpy&) = delete;
    ~WebSpy();

    /// Points the client's settings at these services.
    void serveClient() const;

    /// From now on every path that ends like `path` gets this answer.
    void answer(const QString& path, const QByteArray& body, int status = 200) { _answers[path] = {status, body}; }
    void fail(const QString& path) { answer(path, "Internal server error", 500); }
    void garble(const QString& path) { answer(path, "<{\x01\xff garbage"); }
    void restore(const QString& path) { _answers.erase(path); }

    /// The requests whose paths end like `path`, oldest first.
    std::vector<server::WebRequest> requests(const QString& path = {}) const;
    int count(const QString& path) const { return int(requests(path).size()); }
    /// Throws when there was none.
    server::WebRequest last(const QString& path) const;
    void forgetRequests() { _requests.clear(); }

    /// The analytics messages of one type, such as "cev", and the names of the custom events among them.
    std::vector<Value> analytics(const QString& type) const;
    QStringList analyticsEvents() const;

private:
    server::WebServices& _web;
    std::vector<server::WebRequest> _requests;
    std::map<QString, server::WebAnswer> _answers;
};

} // namespace kardelo
