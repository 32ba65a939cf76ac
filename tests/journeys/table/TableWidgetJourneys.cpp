/*
 * Tests single parts of the table screen: turn buttons, information panel, quitting costs, banner,
 * and the fit on iOS and on a tablet. Some states are set directly on the table or pushed from the
 * server, since playing up to them would take a whole round. Several checks depend on time, and
 * advance moves that time on between them.
 */
#include "client/rummy/ui/screens/game/HUDGameplay.h"
#include "client/rummy/ui/screens/game/PlayerChat.h"
#include "client/rummy/ui/screens/game/TableInfo.h"
#include "journeys/table/TableJourney.h"
#include "runtime/device/HouseBanner.h"

namespace kardelo {
namespace {

class TableWidget : public TableJourney {
protected:
    static QString turnButtons()
    {
        // Lists the buttons that are present in a fixed order, so the expected strings do not
        // depend on how the table arranges its children.
        QStringList names;
        for (const auto* name : {"btnDrop", "btnDeclare", "btnSubmit"}) {
            if (table()->display()->findChild(name))
                names << name;
        }
        return names.join(' ');
    }

    /// The buttons after each step of a round.
    QStringList buttonsThroughARound(Length length)
    {
        enterTable({.kind = RoomKind::PickSeat}, length);
        // The first step does nothing, so the first entry records the buttons as they are on
        // entering.
        const std::function<void()> steps[] = {
            [] {},
            [] { table()->toggleBtn(Table::BTN_DECLARE); },
            [] { table()->showSubmit(), table()->toggleBtn(Table::BTN_DROP); },
            [] { table()->startGame(), table()->toggleBtn(Table::BTN_DROP); },
        };
        QStringList seen;
        for (const auto& step : steps) {
            step();
            seen << turnButtons();
        }
        // Leaving makes it possible to call this again in the same test with another length.
        quitTable();
        return seen;
    }
};

TEST_F(TableWidget, APoolShowsOneTurnButtonAtATimeAndASingleRoundBoth)
{
    startToLobby();
    EXPECT_EQ(buttonsThroughARound(POOL_101), QStringList({"btnDrop", "btnDeclare", "btnSubmit", "btnDrop"}));
    const QString both = "btnDrop btnDeclare";
    EXPECT_EQ(buttonsThroughARound(SINGLE_ROUND), QStringList({both, both, both + " btnSubmit", both}));
}

TEST_F(TableWidget, TheInformationPanelStaysForThreeSeconds)
{
    startToLobby();
    sitDownToPlay({.size = 3});
    table()->display()->child("btnInfo")->setVisible(true);
    tapNamed("btnInfo");
    // 2900 ms is just inside the three seconds and another 200 ms is just past them, which pins
    // the limit from both sides.
    advance(2900);
    EXPECT_EQ(textOf("tableBet_txt"), "750");
    EXPECT_EQ(textOf("tableID_txt"), "Quick Play");
    EXPECT_EQ(textOf("tableName_txt"), "Single Round");
    advance(200);
    EXPECT_FALSE(findShown<TableInfo>());
}

TEST_F(TableWidget, ShowsWhatQuittingWouldCost)
{
    startToLobby();
    enterTable({});
    // The penalty is sent as a float, which cannot hold 0.1 exactly; the label must still read
    // "0.1".
    server.push("QuitXP", {{"XP", 2}, {"LoseXP", 5}, {"Penalty", 0.1f}});
    settle();
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"Quit XP: 2", "Lose XP: 5", "Penalty: 0.1"}));
}

TEST_F(TableWidget, TheBannerGivesWayToTheDealerForSevenSeconds)
{
    // The provider is set before the start, so that the client finds it when it loads.
    server.web().setAdProvider("admob");
    startToLobby();
    enterTable({.kind = RoomKind::PickSeat});
    advance(5000);
    // A second message after 5 seconds must not start the time anew: at 6.5 seconds the banner is
    // still away, and at 7.5 it is back, only 2.5 seconds after this call.
    screen()->showCallOut("Another");
    advance(1500);
    EXPECT_FALSE(findShown<device::HouseBanner>());
    advance(1000);
    EXPECT_TRUE(findShown<device::HouseBanner>());
    saveScreen("table-banner");
}

TEST_F(TableWidget, OnIosItStandsBelowTheBannerAndStillFits)
{
    server.web().setAdProvider("admob");
    startToLobby({.buildType = BuildType::IOS});
    sitDownToPlay({.size = 5, .bots = BotStyle::NeverWins, .deals = {winningDeal()}});
    drawFromClosedDeck();
    sortBySequence();
    // Selecting a card brings up discardThisCard, which is measured below.
    tap(gripOf(card("QC")));
    advance(7000);
    saveScreen("table-ios");

    EXPECT_GE(screen()->hud()->dealerBox->globalBounds().top(), GameScreen::IOS_OFFSET);
    const auto chatInput = screen()->playerChat()->display()->child("chat_box");
    // One pixel is allowed for rounding at the lower edge.
    for (const auto& part : {findShown("discardThisCard"), findShown("btnDrop"), chatInput})
        EXPECT_LE(part->globalBounds().bottom(), stage()->stageHeight() + 1) << part->path();

    // Dragging must still reach the open pile when the table stands lower.
    discard("2C");
    EXPECT_EQ(server.count("gm.cardiscard"), 1);
}

TEST_F(TableWidget, FitsATabletToo)
{
    startToLobby({.screen = {1024, 768}});
    sitDownToPlay({.size = 5, .deals = {winningDeal()}});
    drawFromClosedDeck();
    sortBySequence();
    EXPECT_LE(seat(4)->globalBounds().right(), 1024);
    saveScreen("table-of-5");
}

} // namespace
} // namespace kardelo
