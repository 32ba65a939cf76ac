/*
 * Loads pictures from a small web server that runs in the test's own process on loopback. The
 * constructor of a loader sends the request, and the answer is handled once settle() runs the
 * event loop, so listeners added after construction still hear it.
 */
#include "client/utils/ImageLoader.h"
#include "runtime/display/BitmapData.h"
#include "support/RuntimeTest.h"

#include <QHttpServer>

namespace kardelo {
namespace {

class ImageLoaderTest : public RuntimeTest {
protected:
    ImageLoaderTest()
    {
        server.route("/picture", [png = BitmapData(30, 20).encodePng()] { return png; });
        server.route("/junk", [] { return "no picture"; });
        // Without a port listen() picks a free one and returns it, so parallel runs do not
        // collide.
        host = "http://127.0.0.1:" + QString::number(server.listen(QHostAddress::LocalHost));
    }

    QHttpServer server;
    QString host;
};

TEST_F(ImageLoaderTest, ShowsAndReportsOnlyAPictureThatArrives)
{
    // The target size is cut to whole pixels, so 80.6 becomes 80. With `false` the picture keeps
    // its own 30 by 20, and a size of 0 by 0 still reports.
    const struct {
        Ref<ImageLoader> loader;
        QSizeF size;
        int reports;
    } cases[] = {
        {make<ImageLoader>(80.6, 50, host + "/picture"), {80, 50}, 1},
        {make<ImageLoader>(80, 50, host + "/picture", false), {30, 20}, 1},
        {make<ImageLoader>(0, 0, host + "/picture"), {0, 0}, 1},
        {make<ImageLoader>(80, 50, host + "/junk"), {0, 0}, 0},
        {make<ImageLoader>(80, 50, host + "/missing"), {0, 0}, 0},
        {make<ImageLoader>(80, 50), {0, 0}, 0},
    };
    // Its answer finds nobody.
    make<ImageLoader>(80, 50, host + "/picture");

    std::map<Object*, int> reports;
    for (const auto& each : cases) {
        each.loader->addEventListener(ImageLoader::IMAGE_LOADED, this,
                                      [&](const Event& event) { ++reports[event.target().get()]; });
    }
    settle();
    for (const auto& each : cases) {
        EXPECT_EQ(each.loader->bounds().size(), each.size);
        // Looking up a loader that reported nothing inserts a count of 0, as the last three cases
        // expect.
        EXPECT_EQ(reports[each.loader.get()], each.reports);
    }
}

} // namespace
} // namespace kardelo
