/*
 * Checks the layout of the table, on every screen set-up, by comparing the bounds of its parts,
 * and saves pictures of its main states. One test plays into a turn at each table size and
 * measures; the other follows a table from the free seats to the count-down.
 */
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneHandCardsController.h"
#include "client/rummy/ui/screens/game/HUDGameplay.h"
#include "journeys/table/TableJourney.h"

namespace kardelo {
namespace {

class TableLook : public EveryScreenTableJourney {
protected:
    /// Everything that a player looks at or taps during a turn.
    static std::vector<Ref<DisplayObject>> furniture()
    {
        std::vector<Ref<DisplayObject>> parts{table()->openDeck,   table()->closedDeck,   table()->tableInfoMc,
                                              table()->btnSeqSort, table()->btnSetSort,   table()->btnDropButton,
                                              table()->btnChat,    table()->btnGameLog,   table()->btnDeclareButton,
                                              hand()->getView(),   screen()->back2Lobby()};
        // Only seats within the table's capacity count; a smaller table hides the rest.
        for (int number = 0; number < screen()->capacity(); ++number)
            parts.push_back(seat(number));
        return parts;
    }

    static void expectNothingCovered()
    {
        const auto parts = furniture();
        const QRectF wholeScreen(0, 0, stage()->stageWidth(), stage()->stageHeight());
        // Each part is compared only with those before it, so a pair is tested once and no part
        // with itself. Boxes that merely touch do not intersect.
        for (auto part = parts.begin(); part != parts.end(); ++part) {
            const QRectF box = (*part)->globalBounds();
            EXPECT_TRUE(wholeScreen.contains(box)) << (*part)->path();
            for (auto other = parts.begin(); other != part; ++other)
                EXPECT_FALSE(box.intersects((*other)->globalBounds())) << (*part)->path() << ", " << (*other)->path();
        }
    }
};

TEST_P(TableLook, NothingCoversAnythingElseAtAnySize)
{
    startToLobby(GetParam());
    for (int size = 2; size <= Table::SEAT_COUNT; ++size) {
        // The player takes the last seat and the deal gives it the first turn: for a table of 3,
        // that is seat 2.
        sitDownToPlay(
            {.size = size, .playerSeat = size - 1, .bots = BotStyle::NeverWins, .deals = {winningDeal(size - 1)}});
        drawFromClosedDeck();
        sortBySequence();
        // The wait grows with the table, from 11 seconds for two players to 27.5 for five.
        advance(size * 5500);
        saveScreen(QString("table-of-%1").arg(size));
        expectNothingCovered();
        // Back to the lobby, where the next size begins.
        quitTable();
    }
}

TEST_P(TableLook, FromChoosingASeatToTheCountDown)
{
    startToLobby(GetParam());
    enterTable({.size = 5, .kind = RoomKind::Named, .playerSeat = 3, .seatedBots = 2}, POOL_101);
    EXPECT_TRUE(callOut().endsWith(localised("messages.take_seat")));
    saveScreen("table-choosing-a-seat");

    tap(seat(3));
    tap(seat(1)->display()->child("imgHolder"));
    // Seat 4 is still free, so it offers an invitation once the player is seated.
    EXPECT_TRUE(isShown(seat(4)->display()->child("inviteBtn")));
    saveScreen("table-waiting");

    await("the count-down", [] { return shows(localised("count_down_default")); });
    saveScreen("table-count-down");
}

KARDELO_ON_EVERY_SCREEN(TableLook);

} // namespace
} // namespace kardelo
