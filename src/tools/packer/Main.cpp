#include "runtime/core/Error.h"
#include "tools/packer/Packer.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw kardelo::Error("Cannot write " + path);
}

} // namespace

// The font library keeps its configuration until the process ends.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("Usage: kardelo-pack THEME_FOLDER ART_FOLDER OUT.clips\n", stderr);
        return 2;
    }
    // Qt Svg needs fonts to measure lettering, and so an application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    try {
        using namespace kardelo::packer;
        write(arguments[3], pack(artFilesIn(arguments[1]), artFilesIn(arguments[2])));
    } catch (const kardelo::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
