/*
 * Prints the usual benchmark report and then a table of processor times as multiples of the
 * yardstick's. ReportRuns keeps the quickest time of each benchmark as batches come in, and
 * Finalize divides them at the end.
 */
#include "TargetReporter.h"

#include <cstdio>

namespace kardelo {

namespace {

constexpr auto YARDSTICK = "FrameCopy";

constexpr std::pair<const char*, int> TARGETS[] = {
    {"TableFullRepaint", 20},
    {"DragStep", 10},
    {"SortBySequence", 40},
    {"StartToLobby", 1500},
};

} // namespace

void TargetReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.iterations == 0)
            continue;
        const double seconds = run.cpu_accumulated_time / double(run.iterations);
        // An existing entry is left alone, so the first run sets the time and later ones can only
        // lower it: 5, 4, 6 ends as 4.
        double& best = _seconds.try_emplace(run.run_name.function_name, seconds).first->second;
        best = std::min(best, seconds);
    }
}

void TargetReporter::Finalize()
{
    // A filtered run may have left out the yardstick, and then there is nothing to divide by.
    if (!_seconds.contains(YARDSTICK))
        return;
    std::printf("\n%-18s %12s %8s\n", "Benchmark", "x FrameCopy", "at most");
    for (const auto& [name, limit] : TARGETS) {
        if (!_seconds.contains(name))
            continue;
        const double multiple = _seconds[name] / _seconds[YARDSTICK];
        std::printf("%-18s %12.1f %8d  %s\n", name, multiple, limit, multiple <= limit ? "reached" : "MISSED");
    }
}

} // namespace kardelo
