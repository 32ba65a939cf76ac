#pragma once

#include "runtime/core/Error.h"

#include <QStringList>

#include <algorithm>
#include <vector>

// What the packer, which writes bundles, and the runtime, which reads them, agree on.

namespace kardelo {

inline constexpr auto BUNDLE_VERSION = "1";
inline constexpr int MOST_FRAMES = 10'000;
inline constexpr double LARGEST_NUMBER = 1e6;
inline constexpr double LARGEST_TEXT_SIZE = 1000;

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

/// Qt Svg opens any local file that a picture or a style sheet names, and an entity could spell out either.
inline bool mayNameAFile(const QString& svg)
{
    constexpr const char* MARKS[] = {"<image", ":image", "<?", "<!ENTITY"};
    return std::ranges::any_of(MARKS, [&](const char* mark) { return svg.contains(QLatin1String(mark)); });
}

} // namespace kardelo
