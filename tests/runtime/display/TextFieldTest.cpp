/*
 * Checks text fields for formats, measured sizes, fitting, Devanagari shaping, registered fonts
 * and keyboard input. A helper puts a field with known size and colour on the stage. The tests
 * then change it and read sizes back at once, without rendering first. Input tests send keys
 * through the stage, which passes them to the field that has the focus.
 */
#include "runtime/display/Fonts.h"
#include "runtime/display/StageInput.h"
#include "support/Boxes.h"
#include "support/StageTest.h"

#include <QFile>

namespace kardelo {
namespace {

class TextFieldTest : public StageTest {
protected:
    static Ref<TextField> addField(const QString& text, const QRectF& rect = {0, 0, 200, 40},
                                   const TextFormat& format = {})
    {
        const auto field = stage()->addChild(make<TextField>());
        // The format has to come before the text, because a default applies only to text set
        // later. Values that the caller gives replace the size and colour used here.
        field->setDefaultTextFormat(TextFormat{.size = 20, .color = 0xFFF6E3}.merged(format));
        field->setPosition(rect.topLeft());
        field->setSize(rect.width(), rect.height());
        field->setText(text);
        return field;
    }
};

TEST_F(TextFieldTest, FormatsArePartialAndADefaultAffectsOnlyLaterText)
{
    const auto field = addField("<b>abc");
    // Ranges reach past both ends and are cut to the text. Indexes count the characters of "<b>"
    // as plain text: index 2 gets both formats, index 5 only bold, and index 6 is the "d" added
    // under the new default.
    field->setTextFormat({.bold = true}, 2, 99);
    field->setTextFormat({.color = 0xFF0000}, -5, 3);
    field->setDefaultTextFormat({.size = 30});
    field->appendText("d");

    const auto summary = [&](int index) {
        const TextFormat format = field->getTextFormat(index);
        return std::tuple(*format.bold, *format.color, *format.size);
    };
    EXPECT_EQ(field->text(), "<b>abcd");
    EXPECT_EQ(summary(1), std::tuple(false, 0xFF0000u, 20.0));
    EXPECT_EQ(summary(2), std::tuple(true, 0xFF0000u, 20.0));
    EXPECT_EQ(summary(5), std::tuple(true, 0xFFF6E3u, 20.0));
    EXPECT_EQ(summary(6), std::tuple(false, 0xFFF6E3u, 30.0));
}

TEST_F(TextFieldTest, SizesAndCharacterBoxesCanBeReadAtOnce)
{
    const auto field = addField("one two three four five six ");
    field->setAutoSize(TextField::AutoSize::Left);
    // The field keeps a margin of 2 on each side. One line of 26 gives the height of 30, and two
    // lines give 56 below, with the second starting at 2 + 26 = 28.
    EXPECT_EQ(field->width(), field->textWidth() + 4);
    EXPECT_EQ(field->height(), 30);

    field->setWordWrap(true);
    EXPECT_EQ(field->boundsInParent(), QRectF(0, 0, 200, 56));
    // The last character is a space at the end of a line. It must keep a box of real width,
    // directly after the letter before it.
    const QRectF blank = field->getCharBoundaries(field->length() - 1);
    EXPECT_EQ(blank.top(), 28);
    EXPECT_GT(blank.width(), 2);
    EXPECT_EQ(blank.left(), field->getCharBoundaries(field->length() - 2).right());
    EXPECT_TRUE(field->getCharBoundaries(field->length()).isNull());
}

TEST_F(TextFieldTest, ShrinksToFitOrElseScrolls)
{
    const QString text = "आपकी बारी है, कृपया एक पत्ता उठाइए";
    for (const bool wraps : {false, true}) {
        const auto field = addField(text, {0, 0, 180, 40});
        field->setWordWrap(wraps);
        EXPECT_TRUE(field->isCutOff());
        // A single line that is too wide has nothing to scroll to vertically, hence 1. With
        // wrapping, the second line does not fit the height and can be scrolled to.
        EXPECT_EQ(field->maxScrollV(), wraps ? 2 : 1);
        field->setShrinkToFit(true);
        EXPECT_FALSE(field->isCutOff());
    }
}

TEST_F(TextFieldTest, ShapesDevanagariConjuncts)
{
    // Shaped, the three characters are one letter; side by side they would be as wide as two.
    EXPECT_LT(addField("क्ष")->textWidth(), addField("कष")->textWidth() * 0.7);
    EXPECT_EQ(addField("श्री")->textHeight(), addField("Sri")->textHeight());

    stage()->removeChildren();
    stage()->setColor(0x141A26);
    addField("क्षत्रिय ज्ञान श्री द्वार पत्ते गड्डी शुद्ध हिंदी ड्रॉप Rummy ₹1,250", {20, 20, 920, 60}, {.size = 36});
    double top = 100;
    // Twelve fields in a grid 300 wide and 60 high per cell. The long sentence has to shrink to
    // fit its 280, and the saved screen is there for a look by eye.
    for (const double size : {14, 18, 24, 30}) {
        double left = 20;
        for (const char* text : {"Play now", "अभी खेलें", "Meera ने पत्ता फेंका और अपनी बारी पूरी की"}) {
            const auto field =
                addField(text, {left, top, 280, 44}, {.size = size, .bold = size > 20, .align = TextAlign::Center});
            field->setVerticalAlign(TextField::VerticalAlign::Middle);
            field->setShrinkToFit(true);
            field->setBackground(0x2B3548);
            left += 300;
        }
        top += 60;
    }
    EXPECT_THAT(cutOffTexts(), testing::IsEmpty());
    saveScreen("runtime/devanagari");
}

TEST_F(TextFieldTest, UsesAFontRegisteredFromBytes)
{
    QFile file("/usr/share/fonts/truetype/noto/NotoSerif-Bold.ttf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A refused font must not occupy the name, which is registered properly right afterwards.
    EXPECT_THROW(Fonts::registerFont("Headline", "no font"), Error);
    Fonts::registerFont("Headline", file.readAll());

    const auto field = addField("Rummy", {0, 0, 200, 40}, {.font = "Headline"});
    const double registeredWidth = field->textWidth();
    // Without embedded fonts the registered name no longer counts, and the width must equal that
    // of a field with the default font.
    field->setEmbedFonts(false);
    EXPECT_NE(field->textWidth(), registeredWidth);
    EXPECT_EQ(field->textWidth(), addField("Rummy")->textWidth());
}

TEST_F(TextFieldTest, AnInputFieldTakesTheKeyboardWhileItHasTheFocus)
{
    const auto field = addField("");
    field->setInput(true);
    field->setMaxChars(5);
    QString sent;
    field->addEventListener(KeyboardEvent::KEY_DOWN, this, [&](const KeyboardEvent& event) {
        if (event.charCode() == 13)
            sent = field->text();
    });

    // Nothing has the focus yet, so this text must go nowhere.
    typeText("lost");
    tap(field);
    typeText("ac");
    pressKey(Key::Left);
    typeText("b");
    pressKey(Key::End);
    // The limit of 5 counts UTF-16 units. "abc" takes 3 and the emoji 2, so the "x" is refused.
    // One Backspace then removes the whole emoji, not half of it.
    typeText("😀x");
    EXPECT_EQ(field->text(), "abc😀");
    pressKey(Key::Backspace);
    // The second argument is text still being composed, which text() must leave out. The commit
    // that follows adds two units and fills the field to 5 again.
    stage()->input().inputText({}, "k");
    EXPECT_EQ(field->text(), "abc");
    stage()->input().inputText("कि");
    typeText("\n");
    EXPECT_EQ(sent, "abcकि");

    field->removeFromParent();
    EXPECT_FALSE(stage()->focus());
}

TEST_F(TextFieldTest, APasswordShowsNothingOfItsLetters)
{
    const auto wide = addField("WWW");
    const auto narrow = addField("iii");
    // Letters as different as W and i must give equal widths, or the width would betray what was
    // typed. The real text stays readable through text().
    wide->setDisplayAsPassword(true);
    narrow->setDisplayAsPassword(true);
    EXPECT_EQ(wide->textWidth(), narrow->textWidth());
    EXPECT_EQ(wide->text(), "WWW");
}

TEST_F(TextFieldTest, ALongInputKeepsItsCaretInView)
{
    // Sixty letters are far wider than the field, so the view has to follow the caret.
    const auto field = addField(QString(60, 'm'));
    field->setInput(true);
    stage()->setFocus(field);
    EXPECT_TRUE(field->bounds().contains(field->caretBounds()));
}

} // namespace
} // namespace kardelo
