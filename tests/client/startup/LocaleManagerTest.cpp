/*
 * Loads a small language document into the shared locale manager and checks how texts are found,
 * filled with values and put on buttons. A last test compares the two real languages entry by
 * entry. The lookups depend on the current language, so a test must adopt or load one before it
 * expects any text.
 */
#include "client/rummy/managers/LocaleManager.h"

#include "runtime/display/Display.h"
#include "support/Language.h"

namespace kardelo {
namespace {

// "plain" has blanks to trim, "twice" is spread over two elements, "sum" repeats one placeholder,
// and "list" mixes its own text with labels.
constexpr auto DOCUMENT = R"(
<language>
  <font name="Local" linkageName="LocalLink"/>
  <data>
    <String name="plain" size="31">  Hello  </String>
    <String name="twice" size="0">a</String><String name="twice">b</String>
    <String name="sum">{0} and {0} make {0}.</String>
    <String name="list">own<label size="9"> first </label><label>second</label></String>
  </data>
</language>)";

class LocaleManagerTest : public RuntimeTest {
public:
    static Ref<LocaleManager> locale() { return LocaleManager::getInstance(); }

    static void adoptDocument()
    {
        const auto language = make<LocaleVO>(Xml());
        language->setDetailedXML(Xml::parse(DOCUMENT));
        locale()->changeCurrentLocale(language);
    }
};

TEST_F(LocaleManagerTest, LooksTextsUp)
{
    // Without a language, a lookup gives an empty text rather than an error. The same holds below
    // for "Plain", as keys are case-sensitive.
    EXPECT_EQ(localised("plain"), "");
    adoptDocument();
    for (const auto& [key, text] : {std::pair{"plain", "Hello"}, {"Plain", ""}, {"twice", "ab"}, {"list", "own"}})
        EXPECT_EQ(localised(key), text) << key;

    EXPECT_EQ(locale()->getChildString("list", "label", 0), "first");
    // There are two labels, so index 2 is one past the end. Without an index, the labels come back
    // as markup, with the second on the last line.
    EXPECT_EQ(locale()->getChildString("list", "label", 2), "");
    EXPECT_EQ(locale()->getChildString("list", "label").split('\n').last(), "<label>second</label>");
    EXPECT_EQ(locale()->getChildFontSize("list", "label", 0), 9);
}

TEST_F(LocaleManagerTest, ComposesWithAnyNumberOfValues)
{
    adoptDocument();
    // Placeholders are filled from left to right, whatever their number, and a value that looks
    // like one isn't filled again. When the values run out, the text stops at the first open
    // placeholder; values left over are ignored.
    EXPECT_EQ(locale()->getComposedString("sum", 1, "{0}", 3), "1 and {0} make 3.");
    EXPECT_EQ(locale()->getComposedString("sum", 1), "1 and ");
    EXPECT_EQ(locale()->getComposedString("sum", 1, 2, 3, 4), "1 and 2 make 3.");
    EXPECT_EQ(locale()->getComposedString("plain"), "Hello");
}

TEST_F(LocaleManagerTest, LabelsEveryStateOfAButton)
{
    adoptDocument();
    const auto button = make<Button>();
    std::vector<Ref<TextField>> fields;
    for (const auto& state : button->states())
        fields.push_back(state->addChild(make<TextField>()));
    const auto expectLabel = [&](const QString& text) {
        for (const auto& field : fields) {
            EXPECT_EQ(field->text(), text);
            EXPECT_EQ(field->getTextFormat().font, "Local");
            EXPECT_EQ(field->getTextFormat().size, 31);
        }
    };

    locale()->setButtonText(button, "plain");
    expectLabel("Hello");
    // "twice" has size 0, which leaves the 31 of "plain" in place.
    locale()->setButtonText(button, "twice");
    expectLabel("ab");
    // With false, the argument is the text itself and not a key.
    locale()->setButtonText(button, "plain", false);
    expectLabel("plain");

    // The end is exclusive: of the characters 0 to 4 in "plain", only 1 and 2 change font.
    locale()->setEngFormat(fields[0], 1, 3);
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(fields[0]->getTextFormat(index).font, index == 1 || index == 2 ? "Tahoma" : "Local");
}

TEST_F(LocaleManagerTest, BothLanguagesHaveTheSameEntries)
{
    // Writes one line per entry, so a missing key, another order, or a different count of
    // placeholders or labels shows up as a difference. An entry may lack text of its own only if
    // it has child nodes.
    const auto outline = [](const QString& code) {
        loadLanguage(code);
        QStringList lines;
        for (const Xml& entry : locale()->currentLanguage()->detailedXML().descendants("String")) {
            const QString key = entry.attribute("name");
            EXPECT_EQ(locale()->currentLanguage()->entries(key).size(), 1u) << key;
            EXPECT_TRUE(!localised(key).isEmpty() || !entry.children().empty()) << key;
            lines.append(QString("%1: %2 values, %3 labels")
                             .arg(key)
                             .arg(entry.text().count("{0}"))
                             .arg(entry.descendants("label").size()));
        }
        return lines;
    };
    EXPECT_THAT(outline("hn"), testing::ContainerEq(outline("en")));
}

} // namespace
} // namespace kardelo
