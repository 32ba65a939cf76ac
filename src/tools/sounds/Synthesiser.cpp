/*
 * Computes the samples of a sound from its XML recipe. synthesise() lets each child element add
 * itself to one track of doubles, "rustle" as filtered noise and others as notes of the instrument
 * they are named after. Echo and loop then work on the finished mix, in that order, and the result
 * is scaled to 16 bits at the end. Until then samples may grow beyond any range.
 */
#include "tools/sounds/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace kardelo {

namespace {

constexpr double RATE = Wave::SAMPLE_RATE;
constexpr double TAU = 2 * std::numbers::pi;

using Track = std::vector<double>;

struct Partial {
    double ratio;
    double level;
    /// How often it falls to 1/e during the note.
    double decay;
};

struct Instrument {
    /// The share of the note during which it swells.
    double attack;
    std::vector<Partial> partials;
};

// Keyed by element name. Ratios that are not whole sound less like a plain tone, and two close
// ones beat: the drone's 1 and 1.004 at 220 Hz differ by 0.88 Hz.
const std::map<QString, Instrument> INSTRUMENTS = {
    {"string", {0.004, {{1, 1, 4}, {2, 0.5, 5}, {3, 0.28, 7}, {4, 0.14, 9}, {5, 0.07, 12}}}},
    {"bell", {0.004, {{1, 1, 4}, {2, 0.25, 6}, {3.01, 0.12, 9}, {4.2, 0.06, 14}}}},
    {"wood", {0.01, {{1, 1, 6}, {3.9, 0.2, 16}}}},
    {"drone", {0.35, {{1, 1, 0.5}, {1.004, 0.5, 0.5}, {2, 0.35, 1}, {3, 0.15, 1.5}}}},
};

[[noreturn]] void fail(const Xml& element, const QString& problem)
{
    throw Error(QString("line %1: %2").arg(element.line()).arg(problem));
}

double number(const Xml& element, const QString& name, double fallback)
{
    bool ok = true;
    const double value = element.hasAttribute(name) ? element.attribute(name).toDouble(&ok) : fallback;
    if (!ok || value < 0)
        fail(element, name + " must be a number, and not negative");
    return value;
}

// The last character is the octave and the rest the name, so octaves have one digit. A4 gives 440;
// C4 lies nine semitones lower, 440 * 2^(-9/12), about 261.6 Hz. The note must not be empty.
double frequencyOf(const QString& note, const Xml& element)
{
    static const QStringList names = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const qsizetype semitone = names.indexOf(note.chopped(1));
    if (semitone < 0 || !note.back().isDigit())
        fail(element, "there is no note " + note);
    return 440 * std::exp2(note.back().digitValue() - 4 + double(semitone - names.indexOf("A")) / 12);
}

/// Adds `sample(progress)` to the track, with progress running from 0 to 1.
template<class Function>
void addTo(Track& track, double start, double length, Function sample)
{
    const auto first = size_t(start * RATE);
    const auto count = size_t(length * RATE);
    // Only ever grows the track, and samples are added to what is there, so sounds may overlap and
    // come in any order.
    track.resize(std::max(track.size(), first + count));
    for (size_t i = 0; i < count; ++i)
        track[first + i] += sample(double(i) / double(count));
}

double noteSample(const Instrument& instrument, double frequency, double length, double progress)
{
    double sum = 0;
    for (const Partial& partial : instrument.partials) {
        const double pitch = frequency * partial.ratio;
        // A partial at or above half the sample rate would fold back as a false lower tone, so it
        // is left out.
        if (pitch < RATE / 2)
            sum += partial.level * std::exp(-partial.decay * progress) * std::sin(TAU * pitch * length * progress);
    }
    // The fade-out takes at least the last tenth of the note, or as long as the swell if that is
    // longer. The drone swells until 0.35 and fades from 0.65. Ending at zero avoids a click.
    const double release = std::max(instrument.attack, 0.1);
    return sum * std::min({progress / instrument.attack, (1 - progress) / release, 1.0});
}

void addNotes(Track& track, const Xml& element)
{
    const auto instrument = INSTRUMENTS.find(element.name());
    if (instrument == INSTRUMENTS.end())
        fail(element, "there is no instrument " + element.name());
    const double length = number(element, "length", 0.4);
    const double level = number(element, "level", 1);

    double start = number(element, "at", 0);
    for (const QString& note : element.text().simplified().split(' ', Qt::SkipEmptyParts)) {
        if (note != "-") {
            const double frequency = frequencyOf(note, element);
            addTo(track, start, length,
                  [&](double progress) { return level * noteSample(instrument->second, frequency, length, progress); });
        }
        // A "-" is a rest that only moves the time on. Steps do not depend on the length, so with
        // the defaults, 0.4 long and 0.1 apart, four notes sound at once.
        start += number(element, "step", 0.1);
    }
}

void addRustle(Track& track, const Xml& element)
{
    const double from = number(element, "from", 2000);
    const double to = number(element, "to", from);
    const double level = number(element, "level", 1);

    // The fixed default seed makes each run give the same noise.
    std::minstd_rand random;
    std::uniform_real_distribution<double> noise(-1, 1);
    double smooth = 0;
    double rumble = 0;
    // Captures by reference, so noise and filter state run on from one repeat to the next although
    // addTo() takes a copy of the lambda.
    const auto sample = [&](double progress) {
        // The difference of two low-pass filters leaves a band around the sweeping frequency.
        const double speed = 1 - std::exp(-TAU * std::lerp(from, to, progress) / RATE);
        smooth += speed * (noise(random) - smooth);
        rumble += speed / 3 * (smooth - rumble);
        return 2 * level * (smooth - rumble) * std::min(progress / 0.15, 1.0) * std::pow(1 - progress, 2);
    };
    for (int i = 0; i < number(element, "times", 1); ++i)
        addTo(track, number(element, "at", 0) + i * number(element, "step", 0.1), number(element, "length", 0.1),
              sample);
}

void addEcho(Track& track, double strength)
{
    const auto delay = size_t(0.13 * RATE);
    track.resize(track.size() + 3 * delay);
    // Must run forwards, because each echo is made from samples that already hold the earlier
    // ones. Strength 0.5 gives 0.5, 0.25 and 0.125 after one, two and three delays, for which the
    // track was lengthened.
    for (size_t i = delay; i < track.size(); ++i)
        track[i] += strength * track[i - delay];
}

/// Folds what rings on past the end back onto the start, so that the loop has no seam.
void closeLoop(Track& track, size_t length)
{
    // With length 100, sample 250 lands on 50. The length must not be zero; a shorter track is
    // filled up with silence.
    for (size_t i = length; i < track.size(); ++i)
        track[i % length] += track[i];
    track.resize(length);
}

} // namespace

Wave synthesise(const Xml& recipe)
{
    Track track;
    for (const Xml& element : recipe.children())
        element.name() == "rustle" ? addRustle(track, element) : addNotes(track, element);
    if (const double echo = number(recipe, "echo", 0); echo > 0)
        addEcho(track, echo);
    // Comes after the echo, so that the echo's tail is folded into the loop too.
    if (const auto loop = size_t(number(recipe, "loop", 0) * RATE); loop > 0)
        closeLoop(track, loop);

    double loudest = 0;
    for (const double sample : track)
        loudest = std::max(loudest, std::abs(sample));
    // Also covers an empty track, and keeps the division below from being by zero.
    if (loudest == 0)
        fail(recipe, "the sound is silent");

    // The loudest sample sets the scale, so levels in a recipe only matter relative to each other.
    // A peak of 0.4 puts it at about 13106 of 32767, and the cap at 1 keeps it within 16 bits.
    const double gain = std::min(number(recipe, "peak", 0.4), 1.0) * INT16_MAX / loudest;
    Wave wave;
    for (const double sample : track)
        wave.samples.push_back(qint16(sample * gain));
    return wave;
}

} // namespace kardelo
