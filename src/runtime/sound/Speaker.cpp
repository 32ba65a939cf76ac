/*
 * Opens the default audio device when a sound starts, then tops up its buffer from
 * `SoundPlayer::mix` on a timer. `feed` also decides when to close: after long silence or once the
 * device has stopped. The next started sound opens it again.
 */
#include "runtime/sound/Speaker.h"

#include "runtime/sound/SoundPlayer.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace kardelo {

namespace {

constexpr Milliseconds FEED_INTERVAL = 30;
// Four feed intervals, so a late timer does not at once cause a gap.
constexpr Milliseconds BUFFERED = 120;
/// The device is given back after this much silence, so that an idle game costs nothing.
constexpr Milliseconds LONGEST_SILENCE = 3000;

} // namespace

Speaker::Speaker()
{
    SoundPlayer::getInstance()->addEventListener(SoundEvent::STARTED, this, &Speaker::open);
}

Speaker::~Speaker() = default;

void Speaker::open()
{
    if (_sink || QMediaDevices::defaultAudioOutput().isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(Wave::SAMPLE_RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);

    _sink = std::make_unique<QAudioSink>(format);
    // Qt expects microseconds here; 120 ms come to 2646 samples, or 5292 bytes.
    _sink->setBufferSize(format.bytesForDuration(BUFFERED * 1000));
    _input = _sink->start();
    _feeder.start(FEED_INTERVAL, {this, &Speaker::feed});
    feed();
}

void Speaker::feed()
{
    const auto player = SoundPlayer::getInstance();
    _silentFeeds = player->isAnyPlaying() ? 0 : _silentFeeds + 1;
    // Silence closes the device at the 101st silent feed in a row, as 100 times 30 ms only equals
    // the limit.
    if (!_input || _sink->state() == QAudio::StoppedState || _silentFeeds * FEED_INTERVAL > LONGEST_SILENCE)
        return close();

    std::vector<qint16> samples(_sink->bytesFree() / sizeof(qint16));
    if (samples.empty())
        return;
    player->mix(samples);
    _input->write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * sizeof(qint16)));
}

void Speaker::close()
{
    _feeder.stop();
    _input = nullptr;
    _sink.reset();
}

} // namespace kardelo
