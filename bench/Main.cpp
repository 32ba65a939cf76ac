#include "TargetReporter.h"
#include "runtime/core/Allocator.h"
#include "support/Headless.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    kardelo::keepHeapSmall();
    kardelo::runHeadless();
    const QGuiApplication application(argc, argv);

    kardelo::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A journey that went astray has measured the wrong thing. A missed target is only reported.
    return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
