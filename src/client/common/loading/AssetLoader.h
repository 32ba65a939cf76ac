#pragma once

#include "client/common/interfaces/ITimerListener.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Value.h"

#include <optional>

namespace kardelo {

class ClassDomain;
class DisplayObject;
class HttpLoader;
struct HttpFailure;
struct HttpResponse;

/// Downloads one movie or image. A server that does not begin to answer in time is tried again, twice.
///
/// It calls one of its two listeners, and then dispatches the matching `AssetLoadEvent`.
class AssetLoader : public EventDispatcher, public ITimerListener {
public:
    static constexpr int MAX_RETRIES = 2;
    static constexpr Milliseconds TIMEOUT_DELAY = 15'000;

    /// Is given the content and the caller's data.
    using Listener = Callback<const Ref<DisplayObject>&, const Value&>;
    using FailListener = Callback<const QString&>;

    /// A movie's classes go into `classDomain`, or else into the application's.
    AssetLoader(QString url, Listener listener, Value data = {}, FailListener failListener = {},
                Ref<ClassDomain> classDomain = {});

    /// Starts an attempt, in place of the one that runs.
    void load();
    /// Gives up without telling anybody.
    void close();

    const QString& url() const { return _url; }
    bool isMovie() const;
    bool isFinished() const { return _statusCounter == State::Finished; }
    const Ref<ClassDomain>& classDomain() const { return _classDomain; }

    /// Why an HTTP status is a failure; none for 200, and for the 0 of an answer that has no status.
    static std::optional<QString> failureOf(int status);

    void timerListener(Milliseconds time) override;

private:
    enum class State { Built, Connecting, Loading, Finished };

    void stopTransfer();
    void onOpen();
    void onProgress(qint64 bytesLoaded, qint64 bytesTotal);
    void onStatus(int status);
    void onError(const HttpFailure& failure);
    void onComplete(const HttpResponse& response);
    Ref<DisplayObject> readContent(const QByteArray& bytes) const;
    QString failureLine(const QString& step) const;
    void fail(const QString& reason, const QString& logLine, const std::exception* error = nullptr);

    QString _url;
    Listener _listener;
    Value _data;
    FailListener _failListener;
    Ref<ClassDomain> _classDomain;
    Ref<HttpLoader> _transfer;
    Milliseconds _startTime = 0;
    int _retries = 0;
    State _statusCounter = State::Built;
};

} // namespace kardelo
