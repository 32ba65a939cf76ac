/*
 * Checks the menu that opens from a seat's picture: that it stands in the right place, takes the
 * taps meant for it and stays with its seat. The fixture brings the player into a running game,
 * seated or watching, and measures the menu against its seat and the things around it. The button
 * helpers need an open menu, so a picture has to be tapped first.
 */
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneHandCardsController.h"
#include "client/rummy/ui/screens/game/PlayerChat.h"
#include "client/rummy/ui/screens/game/PlayerSeatContextMenu.h"
#include "journeys/table/TableJourney.h"
#include "runtime/display/Button.h"
#include "runtime/room/Room.h"
#include "support/ScriptedPlayer.h"

namespace kardelo {
namespace {

/// The ways of being at a table while a game is on.
enum class View { Seated, WatchingFromTheStart, WatchingLate };

constexpr std::pair<View, const char*> VIEWS[]{
    {View::Seated, "seated"},
    {View::WatchingFromTheStart, "watching-from-the-start"},
    {View::WatchingLate, "watching-late"},
};

class SeatMenu : public TableJourney {
protected:
    /// Brings the player to a table of that size while a game is on there, and gives the seats whose pictures open a
    /// menu.
    std::vector<int> joinGame(View view, int size)
    {
        // The player takes the last seat, so at a table of 2 a seated player gets {0} back and a
        // watcher {0, 1}.
        const int mySeat = size - 1;
        switch (view) {
        case View::Seated:
            sitDownToPlay(
                {.size = size, .playerSeat = mySeat, .bots = BotStyle::NeverWins, .deals = {losingDeal(mySeat)}});
            break;
        case View::WatchingFromTheStart: {
            enterTable({.size = size, .kind = RoomKind::PickSeat});
            advance(server::Table::WAIT_FOR_GUEST);
            // A person has to sit down before the bots come.
            _opponent = std::make_unique<ScriptedPlayer>(*this, server, QString("asha%1").arg(size), "Asha");
            _opponent->enterTable(GameData::get().room->name);
            _opponent->takeSeat(0);
            _opponent->await("Ready");
            awaitWatchedRound();
            break;
        }
        case View::WatchingLate:
            enterTable({.size = size,
                        .kind = RoomKind::PickSeat,
                        .seatedBots = size,
                        .isRunning = true,
                        .bots = BotStyle::NeverWins});
            awaitWatchedRound();
            break;
        }
        std::vector<int> others;
        for (int number = 0; number < size; ++number) {
            if (view != View::Seated || number != mySeat)
                others.push_back(number);
        }
        return others;
    }

    void awaitWatchedRound()
    {
        // A watcher has no hand of cards to wait for, so the log's line about the first round
        // marks the start.
        await("the round", [] { return logText().contains(localised("chat_messages.game_round1")); });
    }

    void tapPicture(int number) { tap(seat(number)->display()->child("imgHolder")); }
    static Ref<PlayerSeatContextMenu> menu() { return findShown<PlayerSeatContextMenu>(); }
    static Ref<Button> button(const QString& name) { return menu()->display()->child<Button>(name); }

    /// A button's centre, and the middle of each part of it that something else on the table lies under or over.
    static std::vector<QPointF> pointsOf(const Ref<Button>& button, int owner)
    {
        std::vector<Ref<DisplayObject>> others{table()->openDeck, table()->closedDeck, table()->joker,
                                               hand()->getView()};
        for (int number = 0; number < screen()->capacity(); ++number) {
            // The menu belongs to the owner's seat, so only the other seats count as neighbours
            // that might take its taps.
            if (number != owner)
                others.push_back(seat(number));
        }
        // Clear of the rounded corners, where the menu's own panel shows.
        const QRectF area = button->globalBounds().adjusted(6, 6, -6, -6);
        std::vector<QPointF> points{area.center()};
        for (const auto& other : others) {
            // An overlap that lies wholly within the trimmed 6-unit rim comes out empty here and
            // adds no point.
            if (const QRectF overlap = area & other->globalBounds(); !overlap.isEmpty())
                points.push_back(overlap.center());
        }
        return points;
    }

    /// At (-5, 80) of the seat, and drawn at 1.3 times its size.
    static void expectWhereTheSeatHasIt(int number)
    {
        const QRectF own = menu()->bounds();
        // Own bounds at (10, 0) and 100 by 50 in size, for example, are expected at (8, 80) and
        // 130 by 65.
        const QRectF expected(QPointF(-5, 80) + own.topLeft() * 1.3, own.size() * 1.3);
        // Measured in the seat's own coordinates, so neither the seat's place at the table nor the
        // scale of the screen enters into it.
        const QRectF shown = menu()->getBounds(seat(number));
        EXPECT_LT((shown.topLeft() - expected.topLeft()).manhattanLength() +
                      (shown.bottomRight() - expected.bottomRight()).manhattanLength(),
                  0.01);
    }

private:
    // Owned by the fixture so that the device stays at the table after joinGame() has returned.
    std::unique_ptr<ScriptedPlayer> _opponent;
};

TEST_F(SeatMenu, ALateWatcherReachesTheProfileWhereTheOpenPileLiesUnderTheMenu)
{
    startToLobby();
    // The request is still counted, but no answer comes to open a profile over the table.
    server.ignore("cm.playerstats");
    joinGame(View::WatchingLate, 2);
    const QString callOutBefore = callOut();

    tapPicture(1);
    ASSERT_TRUE(menu());
    const QRectF covered = button("btn1")->globalBounds() & table()->openDeck->globalBounds();
    // Without an overlap the tap below would prove nothing about which of the two receives it.
    ASSERT_FALSE(covered.isEmpty());
    tap(covered.center());
    EXPECT_EQ(server.count("cm.playerstats"), 1);
    EXPECT_EQ(server.last("cm.playerstats").parameters.getText("PlayerFBID"), seat(1)->fbID);
    EXPECT_FALSE(menu());
    // A tap that fell through to the open pile would show in the call-out, so its text must be the
    // same as before.
    EXPECT_EQ(callOut(), callOutBefore);
}

TEST_F(SeatMenu, StandsAboveTheTableAtEverySeatInEveryView)
{
    startToLobby();
    for (const auto& [view, viewName] : VIEWS) {
        for (const int size : {2, Table::SEAT_COUNT}) {
            for (const int number : joinGame(view, size)) {
                SCOPED_TRACE(QString("%1 at a table of %2, seat %3").arg(viewName).arg(size).arg(number).toStdString());
                tapPicture(number);
                ASSERT_TRUE(menu());
                saveScreen(QString("table-seat-menu-%1-of-%2-at-%3").arg(viewName).arg(size).arg(number));
                expectWhereTheSeatHasIt(number);
                for (const auto* name : {"btn1", "btn2"}) {
                    // The target may be a part inside the button, such as its label, so the test
                    // is containment and not equality.
                    for (const QPointF point : pointsOf(button(name), number))
                        EXPECT_TRUE(button(name)->contains(stage()->targetAt(point)))
                            << name << " at " << point.x() << ", " << point.y() << " gives way to "
                            << stage()->targetAt(point)->path();
                }
                // A second tap on the same picture closes the menu and clears the table for the
                // next seat.
                tapPicture(number);
                EXPECT_FALSE(menu());
            }
            // Back to the lobby, from where joinGame() can enter the next table.
            quitTable();
        }
    }
}

TEST_F(SeatMenu, KeepsToItsSeatWhenTheTableSlidesOrTheSeatMoves)
{
    // A screen of another size scales the seats.
    startToLobby({.screen = {1280, 720}});
    server.ignore("cm.playerstats");
    joinGame(View::WatchingLate, Table::SEAT_COUNT);
    tapPicture(1);
    expectWhereTheSeatHasIt(1);
    const auto opened = menu();
    // Takes the difference of two global origins, so a movement shared by menu and seat cancels
    // out. It uses the kept reference because menu() finds only what is shown.
    const auto fromSeat = [&] { return opened->localToGlobal({0, 0}) - seat(1)->localToGlobal({0, 0}); };
    const QPointF offset = fromSeat();

    tap(table()->btnChat);
    // Half a second in, the table is still sliding and the menu must move along; after 1100 ms in
    // all it is hidden.
    advance(500);
    EXPECT_LT((fromSeat() - offset).manhattanLength(), 0.01);
    advance(600);
    EXPECT_FALSE(menu());
    tap(screen()->playerChat()->btnQuit);
    // Closing the chat has to bring back the very same menu, not a new one.
    EXPECT_EQ(menu(), opened);

    seat(1)->setX(seat(1)->x() + 40);
    // The menu catches up with its seat as frames pass, so they have to run before it is measured.
    advanceFrames();
    EXPECT_LT((fromSeat() - offset).manhattanLength(), 0.01);
    tap(button("btn1"));
    EXPECT_EQ(server.last("cm.playerstats").parameters.getText("PlayerFBID"), seat(1)->fbID);
}

} // namespace
} // namespace kardelo
