#pragma once

#include "runtime/core/Json.h"
#include "runtime/core/Url.h"

#include <QByteArray>

namespace kardelo::server {

/// One HTTP request, decoded.
struct WebRequest {
    bool isPost = false;
    Url url;
    QByteArray body;
};

/// What the web services send back.
struct WebAnswer {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/plain; charset=utf-8";

    static WebAnswer json(const Value& value) { return {200, Json::write(value).toUtf8(), "application/json"}; }
    static WebAnswer notFound() { return {404, "Not found"}; }
};

} // namespace kardelo::server
