/*
 * Runs HTTP requests over one shared network manager. load() lists the loader, which keeps it
 * alive, and queues start(), which sends the request and turns Qt's signals into queued calls. A
 * load ends through close(), directly or from onFinished() and fail(), which copy the handlers
 * first and report afterwards. close() may come between a signal and its queued call, so the
 * queued methods test _transfer or _isClosed first.
 */
#include "runtime/net/HttpLoader.h"

#include "runtime/core/Clock.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Static.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace kardelo {

namespace {

constexpr int FIRST_ERROR_STATUS = 400;
constexpr int MAX_REDIRECTS = 8;

struct Network {
    QNetworkAccessManager manager;
    std::vector<Ref<HttpLoader>> running;
};

Static<Network> network;

QNetworkReply* send(const HttpRequest& request)
{
    const bool isPost = request.method == HttpRequest::Method::Post;
    // A POST without a body sends its variables as the form; a GET, or a POST with a body, carries
    // them in the address.
    const bool isForm = isPost && request.body.isEmpty();
    QNetworkRequest outgoing(isForm ? request.url : Url::withQuery(request.url, request.variables));
    outgoing.setMaximumRedirectsAllowed(MAX_REDIRECTS);
    if (!isPost)
        return network->manager.get(outgoing);
    outgoing.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    return network->manager.post(outgoing, isForm ? Url::encodeVariables(request.variables).toUtf8() : request.body);
}

} // namespace

struct HttpLoader::Transfer {
    explicit Transfer(QNetworkReply* started) : reply(started) {}

    ~Transfer()
    {
        if (!reply)
            return;
        // abort() emits finished() itself, so the connections go first, or an ended load would
        // queue onFinished() again.
        reply->disconnect(&receiver);
        reply->abort();
        reply->deleteLater();
    }

    int status() const { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    /// Belongs to the manager, which goes first when the application ends.
    QPointer<QNetworkReply> reply;
    // The connections end with this object, and with them the lambdas that hold a bare pointer to
    // the loader.
    QObject receiver;
    QByteArray bytes;
    EventLoop::PendingAnswer pending;
};

HttpLoader::HttpLoader(Private, HttpHandlers handlers) : _handlers(std::move(handlers)) {}

HttpLoader::~HttpLoader() = default;

Ref<HttpLoader> HttpLoader::load(const HttpRequest& request, HttpHandlers handlers)
{
    auto loader = make<HttpLoader>(Private(), std::move(handlers));
    network->running.push_back(loader);
    callLater({loader, [self = loader.get(), request] { self->start(request); }});
    return loader;
}

void HttpLoader::close()
{
    _handlers = {};
    _transfer.reset();
    _isClosed = true;
    // Last, because this may drop the final reference and destroy the loader.
    std::erase(network->running, this);
}

void HttpLoader::start(const HttpRequest& request)
{
    if (_isClosed)
        return;
    // Qt would read local files just as gladly, and addresses come from the outside.
    const QString scheme = QUrl(request.url).scheme();
    // QUrl gives the scheme in lower case, so "HTTPS:" passes too.
    if (scheme != "http" && scheme != "https")
        return fail({.reason = "Not a web address: " + request.url, .isSecurityError = true});

    _transfer = std::make_unique<Transfer>(send(request));
    QObject::connect(_transfer->reply, &QNetworkReply::metaDataChanged, &_transfer->receiver, [this] {
        callLater({this, &HttpLoader::reportOpen});
    });
    QObject::connect(_transfer->reply, &QNetworkReply::readyRead, &_transfer->receiver, [this] {
        callLater({this, &HttpLoader::onData});
    });
    QObject::connect(_transfer->reply, &QNetworkReply::finished, &_transfer->receiver, [this] {
        callLater({this, &HttpLoader::onFinished});
    });
}

void HttpLoader::reportOpen()
{
    // The headers can change more than once; emptying the handler makes onOpen come once.
    if (_transfer && _transfer->status() != 0)
        std::exchange(_handlers.onOpen, {})();
}

void HttpLoader::onData()
{
    if (!_transfer)
        return;
    _transfer->bytes += _transfer->reply->readAll();
    if (_transfer->bytes.size() > MAX_ANSWER_BYTES)
        return fail({.reason = "The answer is too long"});
    // Without a Content-Length this is 0.
    const qint64 total = _transfer->reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    _handlers.onProgress(_transfer->bytes.size(), total);
}

void HttpLoader::onFinished()
{
    if (!_transfer)
        return;
    // Copies the bytes, since close() destroys the transfer.
    const HttpResponse response{_transfer->status(), _transfer->bytes};
    const QNetworkReply::NetworkError error = _transfer->reply->error();
    if (error != QNetworkReply::NoError || response.status >= FIRST_ERROR_STATUS) {
        // A connection that breaks after a 200 reports status 0; a 404 reports 404.
        return fail({_transfer->reply->errorString(), response.status >= FIRST_ERROR_STATUS ? response.status : 0,
                     error == QNetworkReply::SslHandshakeFailedError});
    }
    const HttpHandlers handlers = _handlers;
    close();
    handlers.onStatus(response.status);
    handlers.onComplete(response);
}

void HttpLoader::fail(const HttpFailure& failure)
{
    // close() clears the handlers and may destroy the loader, so the reports use this copy.
    const HttpHandlers handlers = _handlers;
    close();
    handlers.onStatus(failure.status);
    handlers.onError(failure);
}

} // namespace kardelo
