/*
 * Starts the test program: GoogleMock takes its own flags out of the arguments, and
 * QGuiApplication gets the rest.
 */
#include "support/Headless.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    kardelo::runHeadless();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
