/*
 * Keeps one voice for each playing sound and mixes the voices into a buffer on request. `play`
 * decodes the clip, creates its voice and sets a timer for the sound's length; that timer, a fade
 * that stops the sound, and `stop` all lead to `end`, which removes the voice and reports it.
 * Because timers decide when a sound ends, `mix` merely reads samples and advances positions.
 */
#include "runtime/sound/SoundPlayer.h"

#include "runtime/core/Application.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace kardelo {

namespace {

Wave readClip(const QString& clip)
{
    QFile file(Application::folder() + "/assets/sounds/" + clip + ".wav");
    if (!file.open(QIODevice::ReadOnly))
        throw Error("There is no sound " + clip);
    return Wave::decode(file.readAll());
}

} // namespace

double SoundPlayer::Voice::volumeNow() const
{
    const Milliseconds faded = Clock::elapsed() - fadeStart;
    // A fade from 1 to 0.2 over 1000 ms gives 0.8 after 250 ms. A duration of 0 takes the first
    // branch, which also avoids dividing by zero.
    return faded >= fadeDuration ? volume : std::lerp(volumeBeforeFade, volume, double(faded) / double(fadeDuration));
}

const QString& SoundPlayer::clipOf(const QString& id) const
{
    const auto found = _clips.find(id);
    if (found == _clips.end())
        throw Error("No sound was added as " + id);
    return found->second;
}

bool SoundPlayer::add(const QString& id, const QString& clip)
{
    return _clips.emplace(id, clip).second;
}

void SoundPlayer::play(const QString& id, double volume, Milliseconds offset, int loops, bool resumeFade)
{
    if (isPlaying(id))
        return;
    Wave wave = readClip(clipOf(id));
    // An offset of 500 ms skips 11025 samples. The clamp turns a negative offset into 0 and lets
    // one past the end leave an empty wave.
    const qint64 skipped = std::clamp<qint64>(offset * Wave::SAMPLE_RATE / 1000, 0, std::ssize(wave.samples));
    wave.samples.erase(wave.samples.begin(), wave.samples.begin() + skipped);

    Voice& voice = _voices[id];
    voice.wave = std::move(wave);
    // Loops of 0 and 1 both play the sound once.
    voice.length = std::ssize(voice.wave.samples) * std::max(loops, 1);
    voice.volume = std::clamp(volume, 0.0, 1.0);
    voice.end.startOnce(voice.length * 1000 / Wave::SAMPLE_RATE, {this, [this, id] { end(id); }});
    // Taking the entry out forgets the fade even when it is not resumed. The voice must have its
    // volume by now, since a resumed fade starts from there.
    if (const auto paused = _pausedFades.extract(id); paused && resumeFade)
        fade(id, paused.mapped().volume, paused.mapped().duration, paused.mapped().stopAfterwards);
    dispatchEvent(SoundEvent(SoundEvent::STARTED, id));
}

bool SoundPlayer::isPlaying(const QString& id) const
{
    return _voices.contains(id);
}

bool SoundPlayer::isAnyPlaying() const
{
    return !_voices.empty();
}

void SoundPlayer::stop(const QString& id)
{
    // Called only for its exception on an unknown id.
    clipOf(id);
    if (!isPlaying(id))
        return;
    const Voice& voice = _voices[id];
    // Keeps the target and the time left: a 1000 ms fade stopped after 400 ms leaves 600 ms.
    if (const Milliseconds left = voice.fadeStart + voice.fadeDuration - Clock::elapsed(); left > 0)
        _pausedFades[id] = {voice.volume, left, voice.endOfFade.running()};
    end(id);
}

void SoundPlayer::end(const QString& id)
{
    // The voice goes first, so a listener finds the sound idle and can play it again.
    _voices.erase(id);
    dispatchEvent(SoundEvent(SoundEvent::ENDED, id));
}

void SoundPlayer::stopAll()
{
    // Walks the clips because `stop` erases from `_voices`, which would invalidate an iterator
    // there.
    for (const auto& [id, clip] : _clips)
        stop(id);
}

void SoundPlayer::fade(const QString& id, double volume, Milliseconds duration, bool stopAfterwards)
{
    clipOf(id);
    if (!isPlaying(id))
        return;
    Voice& voice = _voices[id];
    // Must come before the lines below, which overwrite the fields that `volumeNow` reads.
    voice.volumeBeforeFade = voice.volumeNow();
    voice.volume = std::clamp(volume, 0.0, 1.0);
    voice.fadeStart = Clock::elapsed();
    voice.fadeDuration = duration;
    // A new fade cancels the stop that an earlier one had planned.
    voice.endOfFade.stop();
    if (stopAfterwards)
        voice.endOfFade.startOnce(duration, {this, [this, id] { end(id); }});
}

void SoundPlayer::mix(std::span<qint16> output)
{
    std::ranges::fill(output, 0);
    for (auto& [id, voice] : _voices) {
        const double volume = _isMuted ? 0 : voice.volumeNow();
        const std::vector<qint16>& samples = voice.wave.samples;
        // An empty wave has length 0, so the modulo below never divides by zero.
        for (size_t i = 0; i < output.size() && voice.position < voice.length; ++i, ++voice.position) {
            const double sum = output[i] + volume * samples[voice.position % std::ssize(samples)];
            // Saturates instead of wrapping around: 30000 plus 10000 gives 32767.
            output[i] = qint16(std::clamp<double>(sum, INT16_MIN, INT16_MAX));
        }
    }
}

} // namespace kardelo
