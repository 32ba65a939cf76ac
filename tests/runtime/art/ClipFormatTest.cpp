/*
 * Packs small pieces of art markup together with the theme and checks the clips that come out. A
 * test hands its markup to show(), which writes it to a file, packs it, loads the result as a
 * Bundle and puts the root clip on the stage. From there the tests read child positions, step
 * through frames, press the mouse and sample pixels. Mistakes in the markup surface as an Error
 * thrown on the way, with the file and line in its text.
 */
#include "runtime/art/Bundle.h"
#include "runtime/display/Display.h"
#include "support/StageTest.h"
#include "tools/packer/Packer.h"

#include <QFile>

namespace kardelo {
namespace {

using testing::HasSubstr;

/// Takes art from its source text, through the packer and a bundle, to the stage.
class ClipFormatTest : public StageTest {
protected:
    QString write(const QString& name, const QByteArray& text)
    {
        QFile file(temporaryPath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // The returned name is what packFile() takes. The file is closed on return, so the packer
        // reads complete contents.
        return file.fileName();
    }

    static Ref<Bundle> packFile(const QString& path)
    {
        // The theme's files go in as a separate argument from the art itself, which lets a sample
        // use the theme's colours, styles and templates without defining them.
        return make<Bundle>(packer::pack(packer::artFilesIn(sourcePath("art/theme")), {path}));
    }

    Ref<Bundle> pack(const QByteArray& art) { return packFile(write("sample.xml", "<art>" + art + "</art>")); }

    /// Puts the class "Main" on the stage.
    Ref<MovieClip> show(const QByteArray& art) { return stage()->addChild(pack(art)->createRoot()); }
};

TEST_F(ClipFormatTest, AMistakeIsReportedWithItsFileAndLine)
{
    // Each sample is placed inside a clip named Main. Those that begin with a closing tag end that
    // clip early and leave another one open, so that the wrapper's own closing tag still matches.
    const std::pair<const char*, const char*> mistakes[] = {
        {"<rect w='1' h='1'></clip>", "error:"},
        {"<bottun/>", "no element or template <bottun>"},
        {"<button widht='3'/>", "no attribute \"widht\""},
        {"<rect w='wide'/>", "is not a number"},
        {"<circle r='4' fill='glod'/>", "no colour \"glod\""},
        {"<panel fill='glod'/>", "no colour \"glod\""},
        {"<text style='huge'/>", "no style \"huge\""},
        {"<text align='middle'/>", "align is one of"},
        {"<icon is='dragon'/>", "no template \"icon-dragon\""},
        {"<rect x='{left + 1}'/>", "\"left\" is unknown"},
        {"<rect x='{1 / 0}'/>", "gives no number"},
        {"<text size='0'/>", "size is from 1 to 1000"},
        {"<clip brightness='2'/>", "brightness is from -1 to 1"},
        {"<label name='a' frame='2-3'/>", "is not a number"},
        {"<frame n=''/>", "names no frame"},
        {"<svg w='9' h='9'><image xlink:href='a.png'/></svg>", "holds an <image>"},
        {"<text on='3-2'/>", "neither a frame nor a range"},
        {"<text><key frame='5'/><key frame='2'/></text>", "rising frame numbers"},
        {"<use clip='Nowhere'/>", "no clip \"Nowhere\""},
        {"<use clip='Main'/>", "includes itself"},
        {"<svg file='gone.svg'/>", "there is no file"},
        {"<path d='M0 0 L5' stroke='gold'/>", "not valid SVG"},
        {"</clip><clip name='Main'>", "already defined"},
        {"</clip><template tag='echo'><echo/></template><clip name='B'><echo/>", "includes itself"},
    };
    for (const auto& [art, complaint] : mistakes) {
        try {
            pack(QByteArray("\n<clip name='Main'>\n") + art + "\n</clip>");
            ADD_FAILURE() << "Accepted: " << art;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::AllOf(HasSubstr("sample.xml:3:"), HasSubstr(complaint))) << art;
        }
    }
}

TEST_F(ClipFormatTest, TemplatesRepeatsAndGroupsLeaveDirectChildren)
{
    // The cell's w="50" replaces the template's default of 10, so half becomes 25. The name and y
    // given where the template is used end up on the text it produces.
    const auto clip = show(R"(
        <template tag="cell" w="10" half="{w / 2}"><text x="{half}" w="{w}">{text}!</text></template>
        <clip name="Main">
          <let gap="30"/>
          <g x="100" y="7">
            <repeat count="3"><cell if="{i != 1}" name="cell{i + 1}" y="{2 + i * (gap - 10)}" w="50">no. {i}</cell></repeat>
          </g>
          <well x="5" y="200"><point name="inside" x="1" y="2"/></well>
        </clip>)");

    // The group's offset is added to the child, since the group leaves no object of its own: x is
    // 100 + 25. For i = 0, y is 7 + 2 = 9, and for i = 2 it is 7 + 2 + 2 * (30 - 10) = 49.
    EXPECT_EQ(clip->child("cell1")->position(), QPointF(125, 9));
    // The condition leaves out i = 1, and the numbering of the others doesn't close up.
    EXPECT_FALSE(clip->findChild("cell2"));
    EXPECT_EQ(clip->child("cell3")->position(), QPointF(125, 49));
    EXPECT_EQ(clip->child<TextField>("cell3")->text(), "no. 2!");
    // The well shifts its content in the same way: 5 + 1 and 200 + 2.
    EXPECT_EQ(clip->child("inside")->position(), QPointF(6, 202));
}

TEST_F(ClipFormatTest, AChildIsOneObjectOnAllItsFrames)
{
    // Frames without a number count on from 1, so "second" is frame 2. The empty frame 5 is what
    // makes the clip five frames long.
    const auto clip = show(R"(
        <clip name="Main">
          <text name="lasting" on="1-2 4-"/>
          <frame><text name="message">first</text></frame>
          <frame label="second"><text name="message">second</text></frame>
          <frame n="5"/>
        </clip>)");
    const auto lasting = clip->child("lasting");
    advanceFrames(3);
    // This clip names no play mode, so it stays on frame 1 however much time passes.
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->totalFrames(), 5);

    clip->gotoAndStop("second");
    // The child's range runs on from frame 1 to 2, so it must be the same object and not a new one
    // of the same name.
    EXPECT_EQ(clip->child("lasting"), lasting);
    EXPECT_EQ(clip->child<TextField>("message")->text(), "second");
    clip->gotoAndStop(3);
    // Frame 3 falls in the gap of "1-2 4-", and both messages belong to other frames.
    EXPECT_EQ(clip->numChildren(), 0);
    clip->gotoAndStop(5);
    EXPECT_TRUE(clip->findChild("lasting"));
}

TEST_F(ClipFormatTest, KeysMoveAChildAndPlayModesEnd)
{
    // The last key is on frame 7, which sets the length of Main. The second key names no x, so x
    // stays at 50 after frame 5.
    const auto clip = show(R"(
        <clip name="Main" play="once">
          <circle name="ball" x="10" r="4" fill="gold">
            <key frame="5" x="50"/>
            <key frame="7" alpha="0" ease="hold"/>
          </circle>
          <clip name="looping" play="loop" frames="4"/>
          <clip name="pausing" play="loop" frames="9" stops="3"/>
        </clip>)");
    advanceFrames(2);
    // Two steps lead to frame 3, halfway between the keys on frames 1 and 5: 10 + 40 * 2 / 4 = 30.
    EXPECT_EQ(clip->child("ball")->x(), 30);
    advanceFrames(3);
    // On frame 6 the alpha is still 1, because "hold" keeps the old value until its key is
    // reached.
    EXPECT_EQ(clip->child("ball")->alpha(), 1);
    advanceFrames(4);
    // Nine steps in all would go past the end, and play="once" stops on the last frame.
    EXPECT_EQ(clip->currentFrame(), 7);
    EXPECT_EQ(clip->child("ball")->alpha(), 0);
    EXPECT_EQ(clip->child("ball")->x(), 50);
    // Nine steps in a loop of four frames are two full rounds and one more, from frame 1 to 2. The
    // other clip waits at its stop on frame 3.
    EXPECT_EQ(clip->child<MovieClip>("looping")->currentFrame(), 2);
    EXPECT_EQ(clip->child<MovieClip>("pausing")->currentFrame(), 3);
}

TEST_F(ClipFormatTest, ButtonsHaveExactBoundsAndShowAPress)
{
    // The outlined rectangle and the last clip come after the controls and so are drawn over them.
    const auto clip = show(R"(
        <clip name="Main">
          <button name="ok" style="gold" x="20" y="20" w="200" h="60">OK</button>
          <clip name="tile" press="true" x="20" y="120"><plate w="200" h="60"/></clip>
          <rect w="300" h="300" stroke="cream"/>
          <clip mouse="children"><hit w="300" h="300"/><hit name="corner" x="250"/></clip>
        </clip>)");
    for (const Ref<Sprite>& state : clip->child<Button>("ok")->states())
        EXPECT_EQ(state->children().back().cast<TextField>()->text(), "OK");

    // This point is outside both controls, which start at y = 20, and within the named hit area,
    // which starts at x = 250.
    EXPECT_EQ(stage()->targetAt({260, 10})->name(), "corner");
    for (const char* name : {"ok", "tile"}) {
        const auto control = clip->child(name);
        EXPECT_EQ(control->bounds(), QRectF(0, 0, 200, 60));
        // The local point is converted because the controls stand in different places: it is (40,
        // 60) on the stage for "ok" and (40, 160) for "tile".
        const QPointF point = control->localToGlobal({20, 40});
        EXPECT_EQ(stage()->targetAt(point), control) << "What is drawn over it must not take its taps";
        const Color atRest = pixelAt(point);
        press(point);
        EXPECT_LT(pixelAt(point), atRest);
        // The release happens away from the control, so the resting look has to come back without
        // a completed click.
        moveTo({600, 600});
        release({600, 600});
        EXPECT_EQ(pixelAt(point), atRest);
    }
}

TEST_F(ClipFormatTest, AMaskMovesWithItsClipAndCutsWhatIsAddedLater)
{
    const auto holder = show(R"(
        <clip name="Main"><clip name="holder"><mask><circle x="50" y="50" r="50" fill="white"/></mask></clip></clip>)")
                            ->child<Sprite>("holder");
    // The shape joins after the holder was created with its mask, and it fills the square around
    // the mask's circle.
    holder->addChild(make<Shape>())->graphics().beginFill(0xFF0000).drawRect(0, 0, 100, 100);
    holder->setPosition(200, 100);
    holder->setScale(2);

    // Moved and doubled, the circle has its centre at (300, 200) and a radius of 100. The first
    // point is 90 from the centre. The second is about 127 away, still within the red square but
    // cut off.
    EXPECT_EQ(pixelAt({390, 200}), 0xFF0000u);
    EXPECT_EQ(pixelAt({390, 290}), stage()->color());
}

TEST_F(ClipFormatTest, SvgIsPlacedInItsBoxAndKnowsTheTheme)
{
    // The view box spans x from 10 to 30 and the rectangle only its right half, from 20. In a box
    // 200 wide at x = 100, the colour therefore starts at 200.
    write("flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="10 10 20 10">
                           <rect x="20" y="10" width="10" height="10" fill="suitRed"/></svg>)");
    const auto clip = show(R"(
        <clip name="Main">
          <svg name="flag" file="flag.svg" x="100" w="200" h="100"/>
          <svg y="200" w="100" h="100"><text y="90" font-family="'Noto Sans'" font-size="80" fill="cream">A</text></svg>
          <rect y="400" w="100" h="100" fill="across #FF0000..#FF0000@0.4..#0000FF@0.6..#0000FF"/>
        </clip>)");

    // The bounds are those of the whole box, including the half that paints nothing.
    EXPECT_EQ(clip->child("flag")->boundsInParent(), QRectF(100, 0, 200, 100));
    EXPECT_EQ(pixelAt({150, 50}), stage()->color());
    EXPECT_EQ(pixelAt({250, 50}), 0xC8202Fu);
    // The gradient is plain red up to 40% and plain blue from 60%, so points at 10% and 90% have
    // exact colours.
    EXPECT_EQ(pixelAt({10, 450}), 0xFF0000u);
    EXPECT_EQ(pixelAt({90, 450}), 0x0000FFu);
}

TEST_F(ClipFormatTest, TheGalleryShowsTheThemeWithNothingCutOff)
{
    const auto gallery = packFile(sourcePath("docs/gallery.xml"));
    stage()->addChild(gallery->findClass("Controls")->create());
    // The icons go below the controls, so that one picture shows both and the check for cut-off
    // texts covers them together.
    stage()->addChild(gallery->findClass("Icons")->create())->setY(390);
    EXPECT_THAT(cutOffTexts(), testing::IsEmpty());
    saveScreen("theme");
}

} // namespace
} // namespace kardelo
