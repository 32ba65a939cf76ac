#pragma once

#include "runtime/core/Error.h"

#include <QStringList>

#include <vector>

// What the packer, which writes bundles, and the runtime, which reads them, agree on.

namespace kardelo {

inline constexpr auto BUNDLE_VERSION = "1";
inline constexpr int MOST_FRAMES = 10'000;

struct FrameRange {
    int first = 1;
    int last = MOST_FRAMES;

    bool contains(int frame) const { return frame >= first && frame <= last; }
};

/// Reads a list such as "1 4-6 9-"; throws on anything else.
inline std::vector<FrameRange> parseFrameRanges(QString text)
{
    std::vector<FrameRange> ranges;
    for (const QString& word : text.replace(',', ' ').split(' ', Qt::SkipEmptyParts)) {
        const QStringList ends = word.split('-');
        const FrameRange range{ends.first().toInt(), ends.last().isEmpty() ? MOST_FRAMES : ends.last().toInt()};
        if (ends.size() > 2 || range.first < 1 || range.last < range.first || range.last > MOST_FRAMES)
            throw Error('"' + word + "\" is neither a frame nor a range of frames");
        ranges.push_back(range);
    }
    return ranges;
}

} // namespace kardelo
