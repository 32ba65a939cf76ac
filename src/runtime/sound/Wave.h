#pragma once

#include "runtime/core/Clock.h"

#include <QByteArray>

#include <vector>

namespace kardelo {

/// A sound in the one format that the application uses: 16 bits, mono, at `SAMPLE_RATE`.
struct Wave {
    static constexpr int SAMPLE_RATE = 22050;

    std::vector<qint16> samples;

    Milliseconds duration() const { return std::ssize(samples) * 1000 / SAMPLE_RATE; }

    /// The bytes of a WAV file.
    QByteArray encode() const;
    /// Reads what `encode` wrote, and throws on anything else.
    static Wave decode(const QByteArray& bytes);
};

} // namespace kardelo
