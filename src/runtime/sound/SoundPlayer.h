#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Static.h"
#include "runtime/core/Timer.h"
#include "runtime/sound/Wave.h"

#include <map>
#include <span>

namespace kardelo {

/// Tells that the sound of an id has begun, or has ended or been stopped.
class SoundEvent : public Cloneable<SoundEvent> {
public:
    static constexpr auto STARTED = "soundStarted";
    static constexpr auto ENDED = "soundEnded";

    SoundEvent(QString type, QString id) : Cloneable(std::move(type)), _id(std::move(id)) {}

    const QString& id() const { return _id; }

private:
    QString _id;
};

/// Plays the application's sounds by id. It goes by the clock, so it behaves the same with no `Speaker` listening.
///
/// Naming an id that was never added throws.
class SoundPlayer : public EventDispatcher, public Singleton<SoundPlayer> {
public:
    explicit SoundPlayer(Token) {}

    /// Registers the embedded sound `clip`. Returns false, and changes nothing, when the id is taken.
    bool add(const QString& id, const QString& clip);

    /// Plays an idle sound `loops` times (at least once), each time from `offset`. A playing one is left alone.
    /// A fade that was paused by stopping the sound goes on with `resumeFade`, and is otherwise forgotten.
    void play(const QString& id, double volume = 1, Milliseconds offset = 0, int loops = 0, bool resumeFade = true);
    bool isPlaying(const QString& id) const;
    bool isAnyPlaying() const;
    void stop(const QString& id);
    void stopAll();

    /// Takes a playing sound evenly to another volume.
    void fade(const QString& id, double volume, Milliseconds duration, bool stopAfterwards);

    /// Muted sounds go on playing unheard, and keep their volumes.
    void setMuted(bool muted) { _isMuted = muted; }
    bool isMuted() const { return _isMuted; }

    /// Fills `output` with the next samples of all that is playing.
    void mix(std::span<qint16> output);

private:
    /// One sound while it plays.
    struct Voice {
        double volumeNow() const;

        Wave wave;
        qint64 position = 0;
        qint64 length = 0;
        double volume = 1;
        double volumeBeforeFade = 1;
        Milliseconds fadeStart = 0;
        Milliseconds fadeDuration = 0;
        Timer end;
        Timer endOfFade;
    };

    /// What was left of a fade when its sound was stopped.
    struct PausedFade {
        double volume;
        Milliseconds duration;
        bool stopAfterwards;
    };

    const QString& clipOf(const QString& id) const;
    void end(const QString& id);

    std::map<QString, QString> _clips;
    std::map<QString, Voice> _voices;
    std::map<QString, PausedFade> _pausedFades;
    bool _isMuted = false;
};

} // namespace kardelo
