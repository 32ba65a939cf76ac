#pragma once

#include <benchmark/benchmark.h>

#include <map>

namespace kardelo {

/// The usual report, followed by each time in multiples of `FrameCopy`, which carry over from machine to machine.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    /// Processor time for one iteration, by benchmark. Of several repetitions the quickest was disturbed least.
    std::map<std::string, double> _seconds;
};

} // namespace kardelo
