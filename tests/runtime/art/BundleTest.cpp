/*
 * Builds bundles from XML text held in memory and checks which ones load, what they paint and how
 * their classes are found. bundleOf() supplies the root element and chain() generates nested
 * classes, so that each case states only what matters to it. Unsound input has to throw from the
 * Bundle constructor, before a class can be created from it. Later tests put the root clip on the
 * stage and read pixels, or look classes up through nested domains.
 */
#include "runtime/art/ClassDomain.h"
#include "runtime/art/FontPackage.h"
#include "runtime/display/Display.h"
#include "support/StageTest.h"

namespace kardelo {
namespace {

using BundleTest = StageTest;

QByteArray bundleOf(const QByteArray& classes)
{
    return "<bundle version='1'>" + classes + "</bundle>";
}

/// Classes that each use the next one `width` times.
QByteArray chain(int length, int width)
{
    // The last class uses nothing, which ends the chain. chain(5, 2) defines c0 to c5, and one c0
    // holds 2^5 = 32 copies of c5.
    QString classes = QString("<clip name='c%1'/>").arg(length);
    for (int i = 0; i < length; ++i) {
        const QString use = QString("<use clip='c%1'/>").arg(i + 1);
        classes += QString("<clip name='c%1'>%2</clip>").arg(i).arg(use.repeated(width));
    }
    return bundleOf(classes.toUtf8());
}

// The drawing's SVG is escaped, so it is text inside the bundle and not elements of it. Dot
// appears only on frame 2 of Main, which AClipOutlivesItsBundle relies on.
const QByteArray MOVIE = bundleOf(R"(
    <drawing w="10" h="10">&lt;svg viewBox="0 0 10 10">&lt;rect width="10" height="10" fill="#00ff00"/>&lt;/svg></drawing>
    <clip name="Dot"><shape drawing="0"/></clip>
    <clip name="Main" frames="2"><use clip="Dot" on="2"/></clip>)");

TEST_F(BundleTest, RefusesWhatIsNotSound)
{
    // Sizes are chosen to break a limit cheaply: chain(12, 10) is a short text, yet one c0 would
    // hold 10^12 copies of c12. The first entry gives its length because the literal contains a
    // zero byte.
    const std::pair<const char*, QByteArray> bundles[] = {
        {"not XML", QByteArray("\x89PNG\0\xff", 6)},
        {"another document", "<html/>"},
        {"another version", "<bundle version='2'/>"},
        {"includes itself", bundleOf("<clip name='a'><use clip='a'/></clip>")},
        {"a ring", bundleOf("<use name='a' clip='b'/><button name='b'><use clip='a'/></button>")},
        {"a missing clip", bundleOf("<clip name='a'><use clip='b'/></clip>")},
        {"a missing drawing", bundleOf("<shape name='a' drawing='0'/>")},
        {"a local picture", bundleOf("<drawing>&lt;svg>&lt;image xlink:href='/a.png'/>&lt;/svg></drawing>")},
        {"a local style sheet", bundleOf("<drawing>&lt;?xml-stylesheet href='/a.css'?>&lt;svg/></drawing>")},
        {"deep elements", bundleOf(QByteArray("<clip>").repeated(100'000) + QByteArray("</clip>").repeated(100'000))},
        {"a long chain", chain(3000, 1)},
        {"an explosion", chain(12, 10)},
        {"no frames", bundleOf("<clip name='a' frames='0'/>")},
        {"endless frames", bundleOf("<clip name='a' frames='1e99'/>")},
        {"not a number", bundleOf("<clip name='a'><text x='nan'/></clip>")},
    };
    for (const auto& [fault, bytes] : bundles)
        EXPECT_THROW(make<Bundle>(bytes), Error) << fault;
    // The root element closes at the very end of MOVIE, so no shorter beginning of it is a
    // complete document.
    for (qsizetype length = 0; length < MOVIE.size(); ++length)
        EXPECT_THROW(make<Bundle>(MOVIE.left(length)), Error) << "cut to " << length;
    // Using a class several times over several levels is allowed as long as the total stays
    // moderate.
    EXPECT_NO_THROW(make<Bundle>(chain(5, 2)));
}

TEST_F(BundleTest, ADrawingThatIsNotSvgPaintsNothing)
{
    // The bad drawing doesn't stop the bundle from loading. The point read below lies within its 9
    // by 9 box and must keep the stage colour.
    const auto bundle = make<Bundle>(bundleOf("<drawing w='9' h='9'>junk</drawing><clip name='Main'><shape/></clip>"));
    stage()->addChild(bundle->createRoot());
    EXPECT_EQ(pixelAt({5, 5}), stage()->color());
}

TEST_F(BundleTest, AClipOutlivesItsBundle)
{
    auto bundle = make<Bundle>(MOVIE);
    const WeakRef<Bundle> watched = bundle;
    const auto clip = stage()->addChild(bundle->createRoot());
    bundle = nullptr;
    settle();
    ASSERT_FALSE(watched);

    // Dot is first needed here, after the bundle has gone, so the clip itself must keep what it
    // takes to create its later children.
    clip->gotoAndStop(2);
    EXPECT_EQ(pixelAt({5, 5}), 0x00FF00u);
}

TEST_F(BundleTest, TheParentDomainWins)
{
    const auto first = make<Bundle>(MOVIE);
    const auto second = make<Bundle>(MOVIE);
    const auto child = make<ClassDomain>(ClassDomain::current());
    child->add(second);
    // Adding to a child domain must not make the class visible in its parent.
    EXPECT_FALSE(ClassDomain::current()->findClass("Dot"));

    ClassDomain::current()->add(first);
    EXPECT_EQ(child->findClass("Dot"), first->findClass("Dot"));
    // With the parent's Dot removed, the lookup falls back to the child's own. This also leaves
    // the current domain without the test's bundle.
    ClassDomain::current()->remove(first);
    EXPECT_EQ(child->findClass("Dot"), second->findClass("Dot"));
}

TEST_F(BundleTest, AFontPackageGivesBackItsBytes)
{
    // Bundles are XML, so the zero byte, the markup characters and the 0xFF would not survive as
    // plain text. The explicit length keeps the zero byte from ending the array, and the ampersand
    // puts the name to the same test.
    const QByteArray font("\0\1<&\xff", 5);
    const Bundle package(packFont("Hindi & co", font));
    EXPECT_EQ(package.font("Hindi & co"), font);
    EXPECT_TRUE(package.font("Other").isEmpty());
}

} // namespace
} // namespace kardelo
