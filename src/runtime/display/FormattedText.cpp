/*
 * Edits a text by building a new list of runs from pieces of the old one. All pieces pass through
 * appendRun, which leaves out empty runs, closes gaps and joins neighbours of equal format.
 */
#include "runtime/display/FormattedText.h"

#include <algorithm>

namespace kardelo {

namespace {

void appendRun(std::vector<FormattedText::Run>& runs, int length, const TextFormat& format)
{
    if (length <= 0)
        return;
    const int begin = runs.empty() ? 0 : runs.back().end;
    if (!runs.empty() && runs.back().format == format)
        runs.back().end += length;
    else
        runs.push_back({begin, begin + length, format});
}

} // namespace

const TextFormat* FormattedText::formatAt(int index) const
{
    // Finds the first run that ends after the index: with runs 0-3 and 3-5, index 3 is in the
    // second.
    const auto run = std::ranges::upper_bound(_runs, index, {}, &Run::end);
    return index < 0 || run == _runs.end() ? nullptr : &run->format;
}

void FormattedText::replace(int begin, int end, QString text, const TextFormat& format)
{
    clamp(begin, end);
    // The pair goes first, or it would become two breaks. The run below needs the final length.
    text.replace("\r\n", "\n").replace('\r', '\n');
    std::vector<Run> runs;
    copyRuns(0, begin, runs);
    appendRun(runs, int(text.size()), format);
    copyRuns(end, int(_text.size()), runs);
    // Replaced last, since the copying reads the old runs and `format` may point into them.
    _runs = std::move(runs);
    _text.replace(begin, end - begin, text);
}

void FormattedText::merge(int begin, int end, const TextFormat& format)
{
    clamp(begin, end);
    std::vector<Run> runs;
    copyRuns(0, begin, runs);
    copyRuns(begin, end, runs, format);
    copyRuns(end, int(_text.size()), runs);
    _runs = std::move(runs);
}

void FormattedText::clamp(int& begin, int& end) const
{
    begin = std::clamp(begin, 0, int(_text.size()));
    // A reversed range becomes an empty one at `begin`.
    end = std::clamp(end, begin, int(_text.size()));
}

void FormattedText::copyRuns(int begin, int end, std::vector<Run>& to, const TextFormat& merged) const
{
    for (const Run& run : _runs) {
        // The overlap of run and range: 2-8 and 5-20 share 3 characters.
        if (const int length = std::min(run.end, end) - std::max(run.begin, begin); length > 0)
            appendRun(to, length, run.format.merged(merged));
    }
}

} // namespace kardelo
