/*
 * Checks that TableData reads its places and seats from the shared game settings and copes with
 * gaps in them. The fixture parses SETTINGS into the GameSettingsXml singleton, and the tests then
 * build a TableData from nothing but an id. An optional value that is absent reads as NaN, while a
 * fault ends the reading and is logged.
 */
#include "client/rummy/data/TableData.h"
#include "client/generic/GameSettingsXml.h"
#include "runtime/core/Xml.h"
#include "support/RuntimeTest.h"

namespace kardelo {

namespace {

// Table 1 is sound but for half a dealerIdlePos and a seat without menuPos. Table 2 has no cards,
// and the second seat of table 3 has no giftPos.
constexpr auto SETTINGS = R"(<settings><tables>
  <table id="1" pos="10,20" dealerIdlePos="7">
    <cards pos="1,2"/><joker pos="3,4" angle="-90"/><openDeck pos="5,6"/><closedDeck pos="7,8"/>
    <btns info="30,40"/><infoTxt pos="50,60"/>
    <seats>
      <seat id="3" pos="100,101" giftPos="102,103" menuPos="104,105"/>
      <seat id="0" pos="200,201" giftPos="202,203"/>
    </seats>
  </table>
  <table id="2" pos="10,20"><joker pos="3,4"/></table>
  <table id="3" pos="10,20">
    <cards pos="1,2"/><joker pos="3,4"/><openDeck pos="5,6"/><closedDeck pos="7,8"/>
    <seats><seat id="0" pos="1,1" giftPos="2,2"/><seat id="1" pos="1,1"/></seats>
  </table>
</tables></settings>)";

} // namespace

class TableDataTest : public RuntimeTest {
public:
    TableDataTest() { GameSettingsXml::getInstance()->initialize(Xml::parse(SETTINGS)); }
};

TEST_F(TableDataTest, ReadsThePlacesAndKeepsTheSeatsInTheOrderOfTheFile)
{
    const TableData table("1");
    EXPECT_EQ(table.id(), 1);
    EXPECT_EQ(table.position(), QPointF(10, 20));
    EXPECT_EQ(table.jokerAngle(), -90);
    EXPECT_EQ(table.closedDeckPosition(), QPointF(7, 8));
    EXPECT_EQ(table.infoBtnPosition(), QPointF(30, 40));
    EXPECT_EQ(table.infoMcPosition(), QPointF(50, 60));
    EXPECT_EQ(table.dealerIdlePosition().x(), 7);
    EXPECT_TRUE(std::isnan(table.dealerIdlePosition().y()));

    ASSERT_EQ(table.seats().size(), 2u);
    EXPECT_EQ(table.seats()[0]->id(), 3);
    EXPECT_EQ(table.seats()[0]->menuPos(), QPointF(104, 105));
    EXPECT_EQ(table.seats()[1]->giftPos(), QPointF(202, 203));
    EXPECT_TRUE(std::isnan(table.seats()[1]->menuPos().x()));
}

TEST_F(TableDataTest, AFaultyEntryIsLoggedAndKeepsWhatCameBeforeTheFault)
{
    const TableData withoutCards("2");
    EXPECT_TRUE(takeError("TableData.TableData()"));
    EXPECT_EQ(withoutCards.position(), QPointF(10, 20));
    // The joker of table 2 does have a place in the file, yet it reads as NaN, because reading
    // stops at the missing cards before it.
    EXPECT_TRUE(std::isnan(withoutCards.jokerPosition().x()));
    EXPECT_TRUE(withoutCards.seats().empty());

    const TableData withABadSeat("3");
    EXPECT_TRUE(takeError("TableData.TableData()"));
    EXPECT_TRUE(std::isnan(withABadSeat.jokerAngle()));
    // The seat that was read before the faulty one is kept.
    EXPECT_EQ(withABadSeat.seats().size(), 1u);

    const TableData unknown("4");
    EXPECT_TRUE(takeError("TableData.TableData()"));
    EXPECT_EQ(takeErrors().size(), 1);
    EXPECT_TRUE(unknown.seats().empty());
}

} // namespace kardelo
