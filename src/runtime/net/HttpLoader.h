#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Url.h"

#include <QByteArray>

#include <memory>

namespace kardelo {

struct HttpRequest {
    enum class Method { Get, Post };

    QString url;
    /// Added to the query of a GET; sent as the form of a POST that has no `body`.
    UrlVariables variables;
    Method method = Method::Get;
    QByteArray body;
    QString contentType = "application/x-www-form-urlencoded";
};

struct HttpResponse {
    int status = 0;
    QByteArray bytes;

    QString text() const { return QString::fromUtf8(bytes); }
};

struct HttpFailure {
    QString reason;
    /// The server's error status, or 0 when none arrived.
    int status = 0;
    /// True when the address or the server's certificate was refused, false for an I/O error.
    bool isSecurityError = false;
};

/// What a caller wants to hear. Exactly one of the first two ends a load; a status of 400 or above is a failure.
struct HttpHandlers {
    Callback<const HttpResponse&> onComplete;
    Callback<const HttpFailure&> onError;
    /// The server has begun to answer.
    Callback<> onOpen;
    /// Bytes so far, and the total (0 when unknown).
    Callback<qint64, qint64> onProgress;
    /// Comes before the completion or the error, with 0 when the server never answered.
    Callback<int> onStatus;
};

/// One HTTP request. It keeps itself alive until it ends, and always reports on a later turn.
///
///     HttpLoader::load({url, {{"id", id}}}, {.onComplete = {this, &Step::onData}, .onError = {this,
///     &Step::onFailure}});
///
/// Redirects are followed. There is no time-out; keep the result to `close()` a load that takes too long.
class HttpLoader : public Object {
    struct Private {};

public:
    /// A longer answer is a failure.
    static constexpr qint64 MAX_ANSWER_BYTES = 16 * 1024 * 1024;

    static Ref<HttpLoader> load(const HttpRequest& request, HttpHandlers handlers = {});

    /// Gives up; nothing more is reported.
    void close();

    HttpLoader(Private, HttpHandlers handlers);
    ~HttpLoader() override;

private:
    struct Transfer;

    void start(const HttpRequest& request);
    void reportOpen();
    void onData();
    void onFinished();
    void fail(const HttpFailure& failure);

    HttpHandlers _handlers;
    std::unique_ptr<Transfer> _transfer;
    bool _isClosed = false;
};

} // namespace kardelo
