/*
 * Shows clips from the art sources, as a picture file or live in a window. preview() reads the
 * command line, packs the art in memory with the packer's own code, and has makeSheet() lay out
 * the chosen clips and frames in rows on one sprite. That sheet goes either to save(), which draws
 * it into a bitmap, or to showInWindow(), which puts it on the stage and runs the event loop.
 * Errors from any step are reported in main().
 */
#include "runtime/art/Bundle.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Window.h"
#include "tools/packer/Packer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace kardelo {

namespace {

constexpr double MARGIN = 24;
constexpr double SHEET_WIDTH = 1500;
constexpr int MOST_FRAMES_SHOWN = 24;
constexpr Color FELT = 0x11603F;

/// Packs from the sources, so that a change shows without a build.
Ref<Bundle> packBundle(const QString& source)
{
    const QString path = QFileInfo::exists(source) ? source : QDir(ART_FOLDER).filePath(source);
    if (!QFileInfo::exists(path))
        throw Error("There is no bundle or art file " + source);
    // A single file is packed with the theme alone, so each clip that it uses must be defined in
    // that same file.
    const QStringList files = QFileInfo(path).isDir() ? packer::artFilesIn(path) : QStringList(path);
    return make<Bundle>(packer::pack(packer::artFilesIn(ART_FOLDER "/theme"), files));
}

/// One instance for each frame that is asked for. A long animation is sampled evenly.
std::vector<Ref<DisplayObject>> instancesOf(const Ref<ClipClass>& design, const QString& frame)
{
    const Ref<DisplayObject> first = design->instantiate();
    const Ref<MovieClip> clip = first.as<MovieClip>();
    if (!clip)
        return {first};
    if (!frame.isEmpty()) {
        // A label wins over a number, so a frame labelled "2" is found by its label.
        clip->hasLabel(frame) ? clip->gotoAndStop(frame) : clip->gotoAndStop(frame.toInt());
        return {first};
    }

    std::vector<Ref<DisplayObject>> instances{first};
    const int count = std::min(clip->totalFrames(), MOST_FRAMES_SHOWN);
    for (int i = 1; i < count; ++i) {
        const Ref<MovieClip> next = design->create();
        // Frames count from 1, and the last sample is the last frame. With 100 frames, 24 are
        // shown: i = 1 gives 1 + 99 / 23 = 5 and i = 23 gives 100. Up to 24 frames, each one is
        // shown. A clip of one frame never gets here, which avoids a division by zero.
        next->gotoAndStop(1 + i * (clip->totalFrames() - 1) / (count - 1));
        instances.push_back(next);
    }
    return instances;
}

Ref<Sprite> makeSheet(const Ref<Bundle>& bundle, const QString& names, const QString& frame, double width)
{
    auto sheet = make<Sprite>();
    QPointF next(MARGIN, MARGIN);
    for (const QString& name : names == "all" ? bundle->classNames() : names.split(',')) {
        const Ref<ClipClass> design = bundle->findClass(name);
        if (!design)
            throw Error("There is no clip " + name + ". There are: " + bundle->classNames().join(' '));
        for (const Ref<DisplayObject>& instance : instancesOf(design, frame)) {
            const QRectF bounds = instance->bounds();
            // The first test keeps a clip that is wider than the sheet from leaving an empty row
            // above it. A new row starts below the lowest point of everything placed so far.
            if (next.x() > MARGIN && next.x() + bounds.width() > width)
                next = {MARGIN, sheet->bounds().bottom() + MARGIN};
            // A clip's origin need not be its corner. If its bounds start at (-50, -20) and the
            // next place is (24, 24), it goes to (74, 44), and its visible corner lands on (24,
            // 24).
            instance->setPosition(next - bounds.topLeft());
            sheet->addChild(instance);
            next.rx() += bounds.width() + MARGIN;
        }
    }
    return sheet;
}

QSize sizeOf(const Ref<Sprite>& sheet, double scale)
{
    // The left and top margins are already in the positions on the sheet, so only the right and
    // bottom ones are added.
    const QPointF corner = (sheet->bounds().bottomRight() + QPointF(MARGIN, MARGIN)) * scale;
    return {int(corner.x()), int(corner.y())};
}

void save(const Ref<Sprite>& sheet, double scale, const QString& path)
{
    // Measured before the sheet is scaled, since sizeOf() applies the scale itself.
    const QSize size = sizeOf(sheet, scale);
    // FELT holds no alpha, so full opacity is added for the background.
    const auto picture = make<BitmapData>(size.width(), size.height(), false, 0xFF000000 | FELT);
    const auto holder = make<Sprite>();
    holder->addChild(sheet)->setScale(scale);
    picture->draw(holder);
    if (!picture->image().save(path))
        throw Error("Cannot write " + path);
}

/// A tap on a button, or on a clip that shows presses, moves the clip that holds it to its next frame.
void showInWindow(const Ref<Sprite>& sheet)
{
    const Ref<Stage> stage = Stage::getInstance();
    const QSize size = sizeOf(sheet, 1);
    stage->setScreenSize(size.width(), size.height());
    stage->setColor(FELT);
    stage->addChild(sheet);
    stage->addEventListener(PointerEvent::TAP, stage.get(), [](const PointerEvent& event) {
        const Ref<DisplayObject> target = event.target().cast<DisplayObject>();
        std::printf("%s\n", qPrintable(target->path()));
        // Frames count from 1: from 3 of 3 the next is 3 % 3 + 1 = 1. A parent that is no movie
        // clip, such as the sheet itself, is left alone.
        if (const auto clip = target->parent().as<MovieClip>())
            clip->gotoAndStop(clip->currentFrame() % clip->totalFrames() + 1);
    });
    const Window window("Kardelo art");
    QGuiApplication::exec();
}

void preview(const QStringList& commandLine)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"scale", "Enlarge the picture.", "factor", "1"});
    parser.addOption({"window", "Show the clips live, instead of saving a picture."});
    parser.addPositionalArgument("bundle", "A bundle's name, or the path of an art folder or file.");
    parser.addPositionalArgument("clips", "Linkage names with commas between them, or \"all\".");
    parser.addPositionalArgument("frame", "A number or a label; without it, every frame.", "[frame]");
    parser.addPositionalArgument("picture", "The PNG file to write.");
    parser.process(commandLine);

    QStringList arguments = parser.positionalArguments();
    // The picture is the last argument, whether or not a frame comes before it, so it is taken off
    // first. With --window there is none, and a third argument is the frame.
    const QString picture = parser.isSet("window") || arguments.isEmpty() ? QString() : arguments.takeLast();
    if (arguments.size() < 2 || arguments.size() > 3)
        parser.showHelp(2);
    const double scale = parser.value("scale").toDouble();
    // Dividing by the scale keeps the saved picture about equally wide: at scale 2 rows break at
    // 750 units, which become 1500 pixels.
    const Ref<Sprite> sheet =
        makeSheet(packBundle(arguments[0]), arguments[1], arguments.value(2), SHEET_WIDTH / scale);
    parser.isSet("window") ? showInWindow(sheet) : save(sheet, scale, picture);
}

} // namespace

} // namespace kardelo

// The font library keeps its configuration until the process ends.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char** argv)
{
    // Qt chooses its platform when the application is constructed, so this looks at the raw
    // arguments before the parser can run.
    if (std::none_of(argv, argv + argc, [](const char* argument) { return qstrcmp(argument, "--window") == 0; }))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    int status = 0;
    try {
        kardelo::preview(application.arguments());
    } catch (const kardelo::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        status = 1;
    }
    // Runs while the application object still exists.
    kardelo::resetStatics();
    return status;
}
