/*
 * Checks the renderer by its pixels, by the region it reports as painted and by the bytes held in
 * the raster cache. The central test changes a random scene step by step and compares each partial
 * repaint with a picture painted from nothing. The others measure cache use for moved, huge and
 * replaced drawings, and the exact colours of effects, or pass pictures through drawing, encoding
 * and decoding. The raster cache is shared by all renderers, so a test that needs an empty one
 * swaps it out and puts it back.
 */
#include "runtime/display/RasterCache.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/SvgShape.h"
#include "support/Boxes.h"
#include "support/StageTest.h"

#include <mutex>
#include <random>

namespace kardelo {
namespace {

using PaintingTest = StageTest;

// The stroke reaches 3 units beyond the radius of 20, so the ink runs from -3 to 43. The view box
// from -4 to 44 leaves room for that, while the documents made from it get bounds of 0 to 40.
constexpr auto DISC = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-4 -4 48 48">
    <circle cx="20" cy="20" r="20" fill="#D9A441" stroke="#8A1F35" stroke-width="6"/></svg>)";

Ref<SvgShape> disc()
{
    return make<SvgShape>(std::make_shared<SvgDocument>(DISC, QRectF(0, 0, 40, 40)));
}

/// A drawing that notes the most the raster cache held while it was being rastered.
class WatchedDocument : public SvgDocument {
public:
    WatchedDocument() : SvgDocument(DISC, QRectF(0, 0, 40, 40)) {}

    // The lock covers only the shared maximum and ends before the drawing starts, so that paints
    // on several threads could overlap.
    void paint(QPainter& painter) const override
    {
        {
            const std::lock_guard lock(_mutex);
            mostCached = std::max(mostCached, RasterCache::get().bytes());
        }
        SvgDocument::paint(painter);
    }

    // Static, because the documents are owned by shapes on the stage and the test has no hold on
    // them. It must be reset before a measurement.
    static inline qsizetype mostCached = 0;

private:
    static inline std::mutex _mutex;
};

/// A tree of every kind of object, and random changes to it.
class RandomScene {
public:
    RandomScene()
    {
        for (int round = 0; round < 3; ++round) {
            _groups.push_back(add(box({0, 0, 70, 50}, color(), 0.7)));
            _groups.push_back(add(make<Sprite>()));
            add(box<Shape>({0, 0, 60, 60}, color()));
            add(disc());
            add(make<Bitmap>(_picture));
            _fields.push_back(add(make<TextField>()));
            _fields.back()->setTextColor(color());
        }
    }

    void change()
    {
        // The object is chosen before the list is built because the lambdas refer to it. Exactly
        // one of them runs per call.
        const auto object = pick(_objects);
        const std::vector<std::function<void()>> changes{
            [&] { object->setPosition(number(-20, 120), number(-20, 80)); },
            [&] { object->setX(object->x() + number(-1, 1)); },
            [&] { object->setScale(number(0.5, 1.6)); },
            [&] { object->setRotation(maybe() ? number(0, 360) : 0); },
            [&] { object->setAlpha(maybe() ? number(0, 1) : 1); },
            [&] { object->setVisible(!maybe()); },
            [&] { object->setCacheAsBitmap(maybe()); },
            [&] { object->setColorTransform(maybe() ? ColorTransform::tint(color(), 0.5) : ColorTransform()); },
            [&] { object->setFilters(maybe() ? std::vector{pick(_filters)} : std::vector<Filter>()); },
            [&] { object->setMask(maybe() ? makeMask() : nullptr); },
            [&] { object->mask() ? object->mask()->setX(number(0, 40)) : object->removeFromParent(); },
            [&] { reparent(object); },
            [&] { reparent(object); },
            [&] { pick(_fields)->setText("पत्ता " + QString::number(color() % 100)); },
            [&] { pick(_groups)->graphics().clear().beginFill(color(), 0.8).drawWedge(20, 20, 25, 0, number(0, 360)); },
            [&] {
                // All bitmaps of the scene share this picture, so one drawing into it must repaint
                // every place where it shows.
                _picture->draw(box({0, 0, 9, 9}, color()), Matrix::translation(number(0, 20), 3));
            },
        };
        pick(changes)();
    }

private:
    double number(double low, double high) { return std::uniform_real_distribution(low, high)(_random); }
    // True once in four times on average, so that most objects stay without effects and effects
    // are often switched off again.
    bool maybe() { return _random() % 4 == 0; }
    Color color() { return _random() & 0xFFFFFF; }
    template<class T>
    T pick(const std::vector<T>& items)
    {
        return items[_random() % items.size()];
    }

    template<class T>
    Ref<T> add(const Ref<T>& object)
    {
        _objects.push_back(object);
        reparent(object);
        return object;
    }

    void reparent(const Ref<DisplayObject>& object)
    {
        // Half of the moves go straight to the stage, the first group. The rest go to any group,
        // which builds up nesting.
        const auto parent = _random() % 2 ? _groups.front() : pick(_groups);
        // A sprite must not go into a group that it contains, because a circular tree throws.
        // Objects that are not sprites have no children and may go anywhere. The + 1 also allows
        // the place after the last child.
        if (!object.as<Sprite>() || !object.as<Sprite>()->contains(parent))
            parent->addChildAt(object, int(_random() % (parent->numChildren() + 1)));
    }

    Ref<DisplayObject> makeMask()
    {
        if (maybe())
            return disc();
        return box({10, 10, 110, 70});
    }

    // The fixed seed repeats the same scene and changes on every run of a build, so the step
    // number in a failure can be reached again.
    std::mt19937 _random{7};
    std::vector<Ref<DisplayObject>> _objects;
    // Begins with the stage, so the first objects already have a parent to go to.
    std::vector<Ref<Sprite>> _groups{Stage::getInstance()};
    std::vector<Ref<TextField>> _fields;
    std::vector<Filter> _filters{GlowFilter{}, DropShadowFilter{}, ColorMatrixFilter::adjustColor(20, -30, -100, 40)};
    Ref<BitmapData> _picture = make<BitmapData>(30, 20, true, 0x8000FF00);
};

class RepaintingTest : public StageTest, public testing::WithParamInterface<double> {};

TEST_P(RepaintingTest, PaintingOnlyTheChangesGivesTheSamePixelsAsPaintingAfresh)
{
    setScreenSize(240, 160);
    // Starts as true so that the first step renders and gives the picture its size.
    bool wasReported = true;
    stage()->setOnChange([&] { wasReported = true; });
    RandomScene scene;
    Renderer renderer;
    QImage picture;
    int partialRepaints = 0;

    for (int step = 0; step < 600; ++step) {
        for (int count = 0; count <= step % 3; ++count)
            scene.change();
        // Rendering depends on the stage's report alone. A change that goes unreported leaves the
        // old picture in place, and the comparison below fails.
        if (std::exchange(wasReported, false)) {
            const QRegion painted = renderer.render(*stage(), picture, GetParam());
            partialRepaints += !painted.isEmpty() && painted != picture.rect();
        }

        // The fresh picture has a cache of its own, so that a stale raster would show.
        RasterCache kept = std::exchange(RasterCache::get(), {});
        QImage fresh;
        Renderer().render(*stage(), fresh, GetParam());
        // The partial renderer needs its own rasters back. With the fresh ones in their place, a
        // stale raster would be hidden from the next step.
        RasterCache::get() = std::move(kept);
        ASSERT_TRUE(picture == fresh) << "step " << step;
    }
    // Repainting everything each time would also give equal pixels, so this makes sure that
    // partial repaints really were tested.
    EXPECT_GT(partialRepaints, 200);
    EXPECT_TRUE(renderer.render(*stage(), picture, GetParam()).isEmpty());
    // The callback refers to a local variable and must be gone before that variable is.
    stage()->setOnChange({});
}

// At a scale of 1.25 whole coordinates often fall between device pixels, which tests the rounding
// of repainted edges.
INSTANTIATE_TEST_SUITE_P(DeviceScales, RepaintingTest, testing::Values(1.0, 1.25));

TEST_F(PaintingTest, AMoveRepaintsTheOldAndTheNewPlaceFromTheSameRaster)
{
    stage()->addChild(box({0, 0, 960, 640}));
    const auto chip = stage()->addChild(disc());
    Renderer renderer;
    QImage picture;
    renderer.render(*stage(), picture);
    const qsizetype cached = RasterCache::get().bytes();

    chip->setPosition(304.3, 104);
    // The disc takes 48 pixels starting 4 before its position. At 0 the screen cuts that to 44. At
    // 304.3 the region is again exactly 48 wide, starting at 300, so the fraction calls for no new
    // raster.
    EXPECT_EQ(renderer.render(*stage(), picture), QRegion(0, 0, 44, 44) + QRect(300, 100, 48, 48));
    EXPECT_EQ(RasterCache::get().bytes(), cached);
}

TEST_F(PaintingTest, APageBesideTheScreenTakesNoRoomAndATallOneSlidesWithoutNewRasters)
{
    const auto page = stage()->addChild(disc());
    page->setScale(22);
    // Puts the left edge of the ink one unit inside the right edge of the stage. Only a sliver of
    // the huge disc is visible, and the cache may hold only about that much.
    page->setX(stage()->stageWidth() - 1 - page->content()->inkBounds().left() * page->scaleX());
    Renderer renderer;
    QImage picture;
    renderer.render(*stage(), picture);
    EXPECT_LT(RasterCache::get().bytes(), picture.sizeInBytes() / 100);

    page->setX(700);
    renderer.render(*stage(), picture);
    const qsizetype cached = RasterCache::get().bytes();
    // The disc is larger than the screen, and a different part of it comes into view. The raster
    // made at x = 700 must already cover that part.
    page->setX(-200);
    renderer.render(*stage(), picture);
    EXPECT_EQ(RasterCache::get().bytes(), cached);
}

TEST_F(PaintingTest, TheCacheStaysBoundedWhileSomethingGrowsAbsurdlyLarge)
{
    setScreenSize(200, 100);
    const auto chip = stage()->addChild(disc());
    chip->setFilters({GlowFilter{}});
    Renderer renderer;
    QImage picture;
    // Steps of 5% up to a scale of 5 fill the cache with many similar sizes. Factors of 30 after
    // that reach sizes that could never be rastered whole.
    for (double scale = 1; scale < 1e12; scale *= scale < 5 ? 1.05 : 30) {
        chip->setScale(scale);
        renderer.render(*stage(), picture);
        EXPECT_LE(RasterCache::get().bytes(), 8 * picture.sizeInBytes()) << scale;
    }
}

TEST_F(PaintingTest, TheRastersOfANewScreenTakeTheRoomOfTheOldOnesInsteadOfComingOnTop)
{
    setScreenSize(200, 100);
    // Each of the six discs has a scale of its own, 0.1 apart, so none can use the raster of
    // another.
    const auto showDiscs = [&](const std::function<Ref<SvgShape>()>& makeDisc, double firstScale) {
        stage()->removeChildren();
        for (int step = 0; step < 6; ++step)
            stage()->addChild(makeDisc())->setScale(firstScale + 0.1 * step);
    };
    Renderer renderer;
    QImage picture;
    showDiscs(disc, 2);
    renderer.render(*stage(), picture);
    const qsizetype first = RasterCache::get().bytes();

    WatchedDocument::mostCached = 0;
    showDiscs([] { return make<SvgShape>(std::make_shared<WatchedDocument>()); }, 1.2);
    renderer.render(*stage(), picture);
    const qsizetype mostCached = WatchedDocument::mostCached;
    const qsizetype kept = RasterCache::get().bytes();

    // Renders the new screen once more with an empty cache to learn what its rasters need by
    // themselves, then puts the real cache back.
    RasterCache old = std::exchange(RasterCache::get(), {});
    Renderer().render(*stage(), picture);
    const qsizetype added = RasterCache::get().bytes();
    RasterCache::get() = std::move(old);
    ASSERT_GT(first + added, kept) << "Both screens fit in the budget";
    // Whatever was still held while the new discs were being rastered, plus all that they need,
    // fits into the final amount. Old rasters must therefore go before the new ones are made, not
    // afterwards.
    EXPECT_LE(mostCached + added, kept);
}

TEST_F(PaintingTest, EffectsGiveTheExpectedColours)
{
    const auto card = stage()->addChild(box({100, 100, 40, 40}, 0xC80000));
    const QPointF inside(120, 120);

    card->setColorTransform(ColorTransform::tint(0x0064C8, 0.5));
    // Half of 200 red is 100, and half of the tint adds 50 green and 100 blue: 0x64, 0x32, 0x64.
    EXPECT_EQ(pixelAt(inside), 0x643264u);
    card->setColorTransform(ColorTransform::brightness(0.4));
    // A brightness of 0.4 keeps 0.6 of each channel and adds 0.4 of white: 200 * 0.6 + 102 = 222
    // for red, and 102 for the others.
    EXPECT_EQ(pixelAt(inside), 0xDE6666u);
    card->setColorTransform({});

    card->setFilters({ColorMatrixFilter::adjustColor(0, 0, -100, 0)});
    EXPECT_EQ(pixelAt(inside), 0x2B2B2Bu);
    // An angle of 0 throws the shadow to the right. It covers 110 to 150 while the card ends at
    // 140, so 145 shows only shadow and 95 shows nothing.
    card->setFilters({DropShadowFilter{.distance = 10, .angle = 0, .color = 0x0000FF}});
    EXPECT_EQ(pixelAt({145, 120}), 0x0000FFu);
    EXPECT_EQ(pixelAt({95, 120}), 0u);
    card->setFilters({GlowFilter{.color = 0x00FF00}});
    // The glow is pure green on black, so comparing the whole colour compares its strength.
    EXPECT_GT(pixelAt({99, 120}), 0x008000u);
    EXPECT_EQ(pixelAt(inside), 0xC80000u);

    card->setFilters({});
    card->setMask(stage()->addChild(disc()));
    card->mask()->setPosition(100, 100);
    EXPECT_EQ(pixelAt(inside), 0xC80000u);
    // This corner is about 27 from the disc's centre, beyond its ink radius of 23. The next point
    // lies on the disc but to the left of the card. Both must stay black.
    EXPECT_EQ(pixelAt({101, 101}), 0u);
    EXPECT_EQ(pixelAt({98, 120}), 0u);
}

TEST_F(PaintingTest, DrawsAnObjectIntoAPictureWithoutItsOwnPlace)
{
    const auto picture = make<BitmapData>(20, 20, true, 0);
    // The box's own position of 500 plays no part. The matrix alone puts its left edge at x = 5,
    // and the clip ends it above y = 10.
    picture->draw(box({500, 500, 30, 30}, 0x123456), Matrix::translation(5, 0), QRectF(0, 0, 20, 10));

    const auto decoded = BitmapData::decode(picture->encodePng());
    EXPECT_EQ(decoded->getPixel32(5, 9), 0xFF123456);
    EXPECT_EQ(decoded->getPixel32(4, 9), 0u);
    EXPECT_EQ(decoded->getPixel32(5, 10), 0u);
}

TEST_F(PaintingTest, RefusesBadPictures)
{
    const QByteArray png = make<BitmapData>(64, 64)->encodePng();
    const QByteArray hugeGif = QByteArray::fromHex("474946383961007000700000002c000000000070007000020244013b");
    // One PNG is cut within its header and the other near its end, where the size can still be
    // read. Both must throw instead of giving a partial picture.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("<html>"), png.left(20), png.left(png.size() - 40), hugeGif})
        EXPECT_THROW(BitmapData::decode(bytes), Error) << bytes.size();
    EXPECT_THROW(make<BitmapData>(0, 10), Error);
    EXPECT_FALSE(SvgDocument("<svg", {}).isValid());
}

} // namespace
} // namespace kardelo
