/*
 * Runs the loading classes against a local web server whose answers a test chooses. Requests join
 * a queue that starts one per tick of the framework's timer and runs five at once, so a test moves
 * the clock with advance() and then looks at what the server was asked and what the listeners
 * received. The fixture's `requests`, `arrived` and `failures` collect both ends. Paths under
 * "/silent" leave their sockets in `waiting`, from where a test may answer them later. The last
 * tests go through the resource manager, sprite sheets and popups, which build on that queue.
 */
#include "client/common/FrameworkTest.h"
#include "client/common/controllers/LoadingController.h"
#include "client/common/controllers/PopupController.h"
#include "client/common/controllers/ResourceManager.h"
#include "client/common/loading/LoadedSound.h"
#include "client/common/ui/SpriteSheetAnim.h"
#include "client/generic/GameSettingsXml.h"
#include "runtime/core/Xml.h"
#include "runtime/display/Bitmap.h"
#include "support/RawServer.h"

#include <QDeadlineTimer>

namespace kardelo {
namespace {

/// The framework against a web server on loopback, which keeps silent about every path under "/silent".
struct Loading : FrameworkTest {
    Loading()
    {
        const auto stripes = make<BitmapData>(30, 10);
        int left = 0;
        // Three stripes, each 10 wide, so a pixel's colour tells which third of the picture it
        // came from.
        for (const Color color : {0xFF0000, 0x00FF00, 0x0000FF})
            stripes->draw(box(QRectF(10 * left++, 0, 10, 10), color));
        files["/stripes.png"] = stripes->encodePng();
        files["/art.clips"] =
            movie("<clip name='Main'><clip name='root'/></clip><clip name='Seat'/><sound name='Ding'>ZGluZw==</sound>");
    }

    void serve(QTcpSocket& socket)
    {
        // The second word of a request line such as "GET /art.clips HTTP/1.1" is the path.
        const QString path = socket.readAll().split(' ').value(1);
        requests.append(path);
        if (path.startsWith("/silent"))
            waiting.push_back(&socket);
        else
            answer(socket, path);
    }

    /// The connection stays open, because Qt repeats a request whose connection closes at an unlucky moment.
    void answer(QTcpSocket& socket, const QString& path)
    {
        const QByteArray status = files.contains(path) ? "200 OK" : "404 Not Found";
        const QByteArray body = files.value(path, "Sorry");
        // The chunk gives its length in hexadecimal, and the chunk of length 0 marks the end. The
        // client thus knows that the body is complete though the connection stays open and no
        // total was sent.
        socket.write("HTTP/1.1 " + status + "\r\nTransfer-Encoding: chunked\r\n\r\n" +
                     QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n0\r\n\r\n");
    }

    /// Nothing tells the client that an unanswered request has arrived, so this waits at the server's end.
    void awaitRequests(int count)
    {
        // The limit is 60 seconds of real time, so a request that does not come fails the test
        // instead of hanging it.
        for (const QDeadlineTimer deadline(60'000); requests.size() < count && !deadline.hasExpired();)
            settle();
    }

    QString url(const QString& path) const { return server.url(path); }
    ResourceManager::Listener keep()
    {
        // Stores the asset with the data that came back, in order of arrival, which tests use as
        // the index.
        return {this, [this](const Ref<Object>& asset, const Value& data) { arrived.push_back({asset, data}); }};
    }
    AssetLoader::FailListener noteFailure()
    {
        // Notes the reason as the caller receives it; the same failure is also logged, which tests
        // check separately.
        return {this, [this](const QString& reason) { failures.append(reason); }};
    }
    Ref<AssetLoader> load(const QString& path, const Value& data = {})
    {
        return queue->load(url(path), {this, keep()}, data, noteFailure());
    }

    struct Arrival {
        Ref<Object> asset;
        Value data;
    };

    RawServer server{[this](QTcpSocket& socket) { serve(socket); }};
    QMap<QString, QByteArray> files;
    QStringList requests;
    std::vector<QTcpSocket*> waiting;
    std::vector<Arrival> arrived;
    QStringList failures;
    // Weak, so that the fixture does not keep the shared controllers alive.
    WeakRef<LoadingController> queue = LoadingController::getInstance();
    WeakRef<ResourceManager> resources = ResourceManager::getInstance();
};

TEST_F(Loading, FiveRunAtOnceAndOneStartsOnEachTick)
{
    // States how many requests are left open on purpose. The number has to follow the test: 4 once
    // one has been answered, 5 again when the next has started.
    expectUnanswered(5);
    for (int number = 1; number <= 7; ++number)
        load("/silent" + QString::number(number));
    for (int tick = 1; tick <= 10; ++tick) {
        advance(TICK);
        // Tick 3 brings the third request, but tick 8 still finds five, because no slot has come
        // free.
        awaitRequests(std::min(tick, 5));
        EXPECT_EQ(requests.size(), std::min(tick, 5));
    }

    expectUnanswered(4);
    // Answering the third request frees one slot. The sixth then starts, while the seventh goes on
    // waiting however many ticks pass.
    answer(*waiting[2], "/stripes.png");
    settle();
    EXPECT_EQ(arrived.size(), 1u);
    expectUnanswered(5);
    advance(10 * TICK);
    awaitRequests(6);
    EXPECT_EQ(requests.mid(4), QStringList({"/silent5", "/silent6"}));
}

TEST_F(Loading, DuplicatesJoinOneDownload)
{
    // A second request for an address that is still queued gets the same loader.
    EXPECT_TRUE(load("/stripes.png") == load("/stripes.png"));
    load("/art.clips", 1);
    load("/art.clips", 2);
    advance(10 * TICK);

    EXPECT_EQ(requests, QStringList({"/stripes.png", "/art.clips"}));
    ASSERT_EQ(arrived.size(), 4u);
    // The first caller without data gets none back, while the one who joined gets a map. Data that
    // was given comes back to its own caller.
    EXPECT_TRUE(arrived[0].data.isNone() && arrived[1].data.isMap() && arrived[3].data == 2);
    // Each caller gets a bitmap of its own, since a display object can have just one parent. The
    // clip file further down is shared instead.
    EXPECT_FALSE(arrived[0].asset == arrived[1].asset);
    // Column 25 lies in the third stripe, which is opaque blue with the alpha in the top byte.
    EXPECT_EQ(arrived[1].asset.cast<Bitmap>()->bitmapData()->getPixel32(25, 5), 0xFF0000FF);
    EXPECT_TRUE(arrived[2].asset == arrived[3].asset);

    // Joining works while a load is under way. The queue keeps no finished results, so this asks
    // the server a third time.
    load("/stripes.png");
    advance(TICK);
    EXPECT_EQ(requests.size(), 3);
}

TEST_F(Loading, AFailureReachesEveryCallerAndIsLoggedOnce)
{
    files["/garbage.png"] = files["/garbage.clips"] = "<html>";
    // Pairs an address with the step named in the log. A bad status, unreadable content and a
    // refused connection are told apart, and addresses that are not for the web are turned away as
    // a security matter.
    const std::pair<QString, QString> cases[] = {
        {url("/missing.png"), "httpStatusListener"},     {url("/garbage.png"), "ioErrorListener"},
        {url("/garbage.clips"), "ioErrorListener"},      {"http://127.0.0.1:1/a.png", "ioErrorListener"},
        {"file:///etc/passwd", "securityErrorListener"}, {"", "securityErrorListener"},
    };
    for (const auto& [address, step] : cases) {
        failures.clear();
        for (int caller = 0; caller < 2; ++caller)
            queue->load(address, {this, keep()}, {}, noteFailure());
        advance(TICK);
        // Just the first caller hears the reason. The second gets an empty string, yet is still
        // told.
        EXPECT_THAT(failures, testing::ElementsAre(testing::Ne(""), "")) << address;
        const QStringList lines = takeErrors();
        EXPECT_TRUE(lines.size() == 1 && lines[0].contains(step + " - failed to load asset file " + address))
            << address;
    }
    EXPECT_TRUE(arrived.empty());
}

TEST_F(Loading, ASilentHostFailsAfterThreeAttempts)
{
    expectUnanswered(1);
    load("/silent");
    advance(TICK);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        awaitRequests(attempt);
        // One millisecond before the limit nothing has changed. The next one starts another
        // attempt or, after the third, gives up, 45 seconds in all on the test's clock.
        advance(15'000 - 1);
        EXPECT_EQ(requests.size(), attempt);
        EXPECT_TRUE(failures.isEmpty());
        advance(1);
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0], "AssetLoader: Timeout to load \"" + url("/silent") + "\" event after 2 retries");
    EXPECT_TRUE(takeError(failures[0]));
}

TEST_F(Loading, AListenerThatThrowsHoldsNobodyUp)
{
    // The clumsy listener comes first in line, so the second gets its picture just if the
    // exception is caught between the two.
    queue->load(url("/stripes.png"), {this, [] { throw Error("clumsy"); }});
    load("/stripes.png");
    advance(TICK);
    EXPECT_TRUE(takeError("clumsy"));
    EXPECT_EQ(arrived.size(), 1u);
}

TEST_F(Loading, AnErrorPageIsNeverTakenForTheText)
{
    files["/words.txt"] = "नमस्ते";
    // A port that nobody listens on any more refuses the connection: an I/O error rather than a status.
    QTcpServer gone;
    // Listening and closing again yields a port number that was free a moment ago.
    gone.listen(QHostAddress::LocalHost);
    const QString refused = QString("http://127.0.0.1:%1/words.txt").arg(gone.serverPort());
    gone.close();

    QStringList texts;
    std::vector<double> percents;
    for (const QString& address : {url("/words.txt"), url("/missing.txt"), refused}) {
        queue->loadNonAssetData(address, {this, [&](const QString& text) { texts.append(text); }},
                                {this, [&](double percent) { percents.push_back(percent); }}, noteFailure());
    }
    // No tick is advanced here: plain text does not wait in the queue for the timer.
    settle();

    // The body "Sorry" of the 404 answer must not turn up among the texts.
    EXPECT_EQ(texts, QStringList("नमस्ते"));
    EXPECT_THAT(percents, testing::Each(0)) << "The server names no total";
    EXPECT_EQ(failures.size(), 2);
    EXPECT_TRUE(takeError("Failed to load file at " + url("/missing.txt")));
    EXPECT_TRUE(takeError("Failed to load file at " + refused));
}

TEST_F(Loading, WhatWasStoredIsServedAtOnce)
{
    const auto ask = [&] {
        resources->getMovieClip(url("/art.clips"), "Seat", keep(), {}, true);
        resources->getImage(url("/stripes.png"), keep(), {}, true);
    };
    ask();
    // Two files need two ticks. The second round gets no time at all, so its results have to come
    // from the store.
    advance(2 * TICK);
    ask();

    ASSERT_EQ(arrived.size(), 4u);
    // A clip is made anew for each caller from the stored class, whereas the stored picture is
    // handed out as the same object.
    EXPECT_FALSE(arrived[2].asset == arrived[0].asset);
    EXPECT_EQ(arrived[2].data["classDefinition"].as<ClipClass>()->name(), "Seat");
    EXPECT_TRUE(arrived[3].asset == arrived[1].asset);

    resources->clearClassPool();
    // Here the data comes back as the plain `true` that was passed, without the class definition,
    // and the class does not enter the pool.
    resources->getMovieClip(url("/art.clips"), "Seat", keep(), true, true, {}, true);
    advance(TICK);
    EXPECT_EQ(arrived.back().data, true);
    EXPECT_FALSE(resources->getClassDefinition("Seat"));
}

TEST_F(Loading, AMissingClassIsAFailure)
{
    // The file itself arrives in good order. The class is what is missing, and that too has to
    // reach the failure listener.
    resources->getMovieClip(url("/art.clips"), "Throne", keep(), {}, true, noteFailure());
    advance(TICK);
    EXPECT_TRUE(arrived.empty());
    EXPECT_EQ(failures.size(), 1);
    EXPECT_TRUE(takeError("Class \"Throne\" not found in swf"));
}

TEST_F(Loading, TheRecordOfAnAssetDecidesWhatIsLoaded)
{
    // The addresses in the records are relative and are completed with this base.
    OrvaneGlobal::get().flashVars.set("baseUrl", url("/"));
    OrvaneGlobal::get().gameSettings = GameSettingsXml::getInstance();
    OrvaneGlobal::get().gameSettings->initialize(Xml::parse(R"(<settings><assets>
        <asset id="movie" type="movieclip" url="art.clips"/>
        <asset id="symbol" type="movieclip" url="art.clips" className="Seat"/>
        <asset id="sound" type="sound" url="art.clips" className="Ding"/>
        <asset id="mute" type="sound" url="art.clips"/>
        <asset id="picture" url="stripes.png"/></assets></settings>)"));
    // Four of the six arrive. "mute" is a sound without a class name and "unknown" has no record.
    for (const auto id : {"movie", "symbol", "sound", "mute", "picture", "unknown"})
        resources->getAssetById(id, keep());
    advance(10 * TICK);

    ASSERT_EQ(arrived.size(), 4u);
    // Without a class name the record stands for the main clip of the file, which holds "root".
    EXPECT_TRUE(arrived[0].asset.cast<MovieClip>()->findChild("root"));
    EXPECT_TRUE(arrived[1].data.contains("classDefinition"));
    EXPECT_EQ(arrived[2].asset.cast<LoadedSound>()->bytes(), "ding");
    // A record without a type is loaded as a picture.
    EXPECT_EQ(arrived[3].asset.cast<Bitmap>()->width(), 30);
    EXPECT_TRUE(takeError("unknown"));
}

TEST_F(Loading, ASpriteSheetLoopsThroughItsFrames)
{
    // The scale is a string and the total a number, and both must be understood. The second frame
    // is trimmed and brings an offset of 3.
    files["/stripes.png.json"] = R"({"meta": {"scale": "2", "totalFrames": 3}, "frames": {
        "000": {"frame": {"x": 0, "y": 0, "w": 10, "h": 10}},
        "001": {"frame": {"x": 10, "y": 0, "w": 10, "h": 10}, "trimmed": true, "spriteSourceSize": {"x": 3, "y": 0}},
        "002": {"frame": {"x": 20, "y": 0, "w": 10, "h": 10}}}})";
    const auto animation = stage()->addChild(make<SpriteSheetAnim>(url("/stripes.png")));
    // Called before either file has been fetched, which must do no harm.
    animation->gotoAndPlay(2);
    advance(TICK);

    for (const Color color : {0xFF0000, 0x00FF00, 0x0000FF, 0xFF0000}) {
        advanceFrames(1);
        EXPECT_EQ(pixelAt({15, 15}), color);
        // The trimmed frame is moved by its offset times the scale, 3 * 2 = 6. The scale also
        // makes a frame 20 wide, so the point (15, 15) lies inside it.
        EXPECT_EQ(animation->boundsInParent().x(), color == 0x00FF00 ? 6 : 0);
    }
    animation->gotoAndStop(5);
    advanceFrames(2);
    // Frame 5 does not exist among three. The clip ends up on frame 1, and two more steps do not
    // move it.
    EXPECT_EQ(animation->currentFrame(), 1);
}

TEST_F(Loading, AFaultySpriteSheetStaysEmpty)
{
    // The first text lacks everything, and the second promises two frames but describes one.
    for (const auto text : {"{}", R"({"meta": {"totalFrames": 2}, "frames": {"000": {"frame": {"w": 5, "h": 5}}}})"}) {
        files["/stripes.png.json"] = text;
        const auto animation = make<SpriteSheetAnim>(url("/stripes.png"));
        advance(5 * TICK);
        EXPECT_EQ(animation->numChildren(), 0);
        EXPECT_TRUE(takeError("Faulty frame file"));
    }
}

TEST_F(Loading, APopupShowsWhenItsDisplayArrivesAndGoesWhenThatFails)
{
    struct Downloaded : Popup {
        // The popup gets an address and a class name instead of a finished display, so it has to
        // wait for the download.
        explicit Downloaded(const QString& address) : Popup(Source{address, "Seat"}) {}
    };
    const auto lost = make<Downloaded>(url("/missing.clips")), found = make<Downloaded>(url("/art.clips"));
    // The popup that will fail is added first, so the other one can show just if the failure
    // clears the way.
    PopupController::getInstance()->add(lost, true);
    PopupController::getInstance()->add(found, true);
    advance(3 * TICK);

    EXPECT_EQ(found->status(), Popup::STATUS_ON_STAGE);
    EXPECT_EQ(lost->status(), Popup::STATUS_CLOSED);
    // The failure is logged twice, once for the download and once for the popup that was given up.
    EXPECT_TRUE(takeError("missing.clips") && takeError("Dropped"));
}

} // namespace
} // namespace kardelo
