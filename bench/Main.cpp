#include "TargetReporter.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");
    const QGuiApplication application(argc, argv);

    kardelo::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A journey that went astray has measured the wrong thing. A missed target is only reported.
    return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
