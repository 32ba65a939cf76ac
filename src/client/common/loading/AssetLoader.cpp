/*
 * Fetches one file over HTTP, turns the bytes into a display object and reports the result once.
 * An attempt goes from Connecting to Loading when the transfer opens, and the timer tick restarts
 * one that stays in Connecting too long. Errors from the transfer, the status, the timeout and the
 * decoding all meet in one failure path. Success and failure both close the loader before the
 * final event, and a closed loader cannot be started again.
 */
#include "client/common/loading/AssetLoader.h"

#include "client/common/controllers/TimerManager.h"
#include "client/common/events/AssetLoadEvent.h"
#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"
#include "runtime/art/ClassDomain.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/HttpLoader.h"

namespace kardelo {

AssetLoader::AssetLoader(QString url, Listener listener, Value data, FailListener failListener,
                         Ref<ClassDomain> classDomain)
    : _url(std::move(url)),
      _listener(std::move(listener)),
      _data(std::move(data)),
      _failListener(std::move(failListener)),
      _classDomain(classDomain ? classDomain : ClassDomain::current())
{
    TimerManager::getInstance()->registerListener(this);
}

void AssetLoader::load()
{
    if (isFinished())
        return;
    // A retry comes through here as well, so the old transfer is dropped before a new one takes
    // its place.
    stopTransfer();
    _statusCounter = State::Connecting;
    // This is the time of the last tick, from the same clock as the time that the timeout check
    // compares it with.
    _startTime = TimerManager::time();
    try {
        _transfer = HttpLoader::load({_url}, {.onComplete = {this, &AssetLoader::onComplete},
                                              .onError = {this, &AssetLoader::onError},
                                              .onOpen = {this, &AssetLoader::onOpen},
                                              .onProgress = {this, &AssetLoader::onProgress},
                                              .onStatus = {this, &AssetLoader::onStatus}});
    } catch (const std::exception& error) {
        fail(error.what(), "AssetLoader: load() - Error while loading asset - " + _url, &error);
    }
}

void AssetLoader::close()
{
    // The state and the listeners are cleared together, so a late callback from the transfer finds
    // a finished loader and reports nothing.
    stopTransfer();
    _statusCounter = State::Finished;
    _listener = nullptr;
    _failListener = nullptr;
    TimerManager::getInstance()->unregisterListener(this);
}

bool AssetLoader::isMovie() const
{
    // Looks for the extension anywhere in the URL, so a query string after it does no harm.
    return _url.contains(Bundle::EXTENSION);
}

std::optional<QString> AssetLoader::failureOf(int status)
{
    constexpr int STATUS_OK = 200;
    if (status == 0 || status == STATUS_OK)
        return std::nullopt;
    return "HTTP status " + QString::number(status);
}

void AssetLoader::timerListener(Milliseconds time)
{
    // If the system clock is set back, the start moves back with it. With a start of 100000 and a
    // tick at 40000, the timeout falls at 55000 instead of 115000.
    _startTime = std::min(_startTime, time);
    if (_statusCounter != State::Connecting || time - _startTime < TIMEOUT_DELAY)
        return;
    // The count is not reset by a new attempt. With two retries there are three attempts of 15
    // seconds, so the failure comes after about 45 seconds.
    if (_retries < MAX_RETRIES) {
        ++_retries;
        Utilities::log("AssetLoader: retrying( " + QString::number(_retries) + " ) - " + _url);
        load();
        return;
    }
    const QString reason =
        "AssetLoader: Timeout to load \"" + _url + "\" event after " + QString::number(_retries) + " retries";
    fail(reason, reason);
}

void AssetLoader::stopTransfer()
{
    // The member is emptied before the close, so the loader no longer holds the transfer while it
    // shuts down.
    if (const Ref<HttpLoader> transfer = std::exchange(_transfer, nullptr))
        transfer->close();
}

void AssetLoader::onOpen()
{
    // Leaving Connecting ends the timeout: once the transfer has opened, it may take as long as it
    // needs.
    _statusCounter = State::Loading;
    dispatchEvent(AssetLoadEvent(AssetLoadEvent::LOAD_START));
}

void AssetLoader::onProgress(qint64 bytesLoaded, qint64 bytesTotal)
{
    const Value progress = Value::map({{"bytesLoaded", bytesLoaded}, {"bytesTotal", bytesTotal}});
    dispatchEvent(AssetLoadEvent(AssetLoadEvent::LOAD_PROGRESS, Value::map({{"progressEvent", progress}})));
}

void AssetLoader::onStatus(int status)
{
    if (const auto reason = failureOf(status))
        fail(*reason, failureLine("httpStatusListener"));
}

void AssetLoader::onError(const HttpFailure& failure)
{
    fail(failure.reason, failureLine(failure.isSecurityError ? "securityErrorListener" : "ioErrorListener"));
}

void AssetLoader::onComplete(const HttpResponse& response)
{
    // A bad status may already have ended this loader before the body is complete.
    if (isFinished())
        return;
    Ref<DisplayObject> content;
    try {
        content = readContent(response.bytes);
    } catch (const std::exception& error) {
        fail(error.what(), failureLine("ioErrorListener"), &error);
        return;
    }
    // A listener that throws must not keep the slot and the joiners waiting.
    guarded("AssetLoader.completeListener", [&] { _listener(content, _data); });
    // Must follow the listener call, because closing clears the listener, and precede the event,
    // whose receivers then see a finished loader.
    close();
    dispatchEvent(AssetLoadEvent(AssetLoadEvent::LOAD_COMPLETE, Value::map({{"asset", content}})));
}

Ref<DisplayObject> AssetLoader::readContent(const QByteArray& bytes) const
{
    if (!isMovie())
        return make<Bitmap>(BitmapData::decode(bytes));
    const auto movie = make<Bundle>(bytes);
    const Ref<MovieClip> root = movie->createRoot();
    // The classes are added only once the root exists, so a movie that cannot be read leaves the
    // domain unchanged.
    _classDomain->add(movie);
    return root;
}

QString AssetLoader::failureLine(const QString& step) const
{
    return "AssetLoader: " + step + " - failed to load asset file " + _url;
}

void AssetLoader::fail(const QString& reason, const QString& logLine, const std::exception* error)
{
    if (isFinished())
        return;
    // Copied because closing clears the member. Closing comes first so that another failure during
    // the listener's call is ignored.
    const FailListener listener = _failListener;
    close();
    guarded("AssetLoader.failListener", [&] { listener(reason); });
    dispatchEvent(AssetLoadEvent(AssetLoadEvent::LOAD_FAIL));
    Utilities::logError(logLine, error);
}

} // namespace kardelo
