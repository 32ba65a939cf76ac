/*
 * Plays a table from the lobby as one person, with bots, scripted people and hand-pushed messages
 * as the company, and checks seats, turns, chat, log, menu and gifts. Tests go through the lobby
 * to a table with the TableJourney helpers, act by taps, and read the outcome from the screen,
 * from GameData or from the server's count of requests. A pushed message is followed by settle
 * before its effect is checked. Requests named in server.ignore are still counted, so a test can
 * hold back the answer and look at what the client does meanwhile.
 */
#include "client/rummy/controllers/RummyGameController.h"
#include "client/rummy/coreextensions/rummygame/controller/RummyHandCardsController.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/popups/scorecard/ScorecardPopup.h"
#include "client/rummy/ui/screens/game/PlayerChat.h"
#include "client/rummy/ui/screens/game/PlayerSeatContextMenu.h"
#include "client/rummy/ui/screens/game/gamelog/GameLog.h"
#include "journeys/table/TableJourney.h"
#include "runtime/room/Room.h"
#include "support/ScriptedPlayer.h"

namespace kardelo {
namespace {

class Seating : public TableJourney {
protected:
    static TypedObject wireCard(const QString& name) { return server::toWire(server::Card::parse(name)); }

    // Plays the server's part at the end of a turn: shows which card was thrown and hands the turn
    // to nextSeat. It settles at once, so callers can check the screen on the next line.
    void pushTurnOver(const TypedObject& discard, int nextSeat)
    {
        server.push("TurnOver", {{"WasTurnMissed", false}, {"DiscardedCard", discard}, {"WhoseTurn", nextSeat}});
        settle();
    }

    void tapPicture(int number) { tap(seat(number)->display()->child("imgHolder")); }
};

class Watching : public EveryScreenTableJourney {};

TEST_P(Watching, AWatcherSitsDownChatsAndIsDealtIn)
{
    startToLobby(GetParam());
    // The joker is named so that the watcher's copy can be checked against a fixed card.
    const DealPlan botsOnly{.joker = "9C", .firstSeat = 0};
    enterTable({.size = 4,
                .kind = RoomKind::PickSeat,
                .playerSeat = 3,
                .seatedBots = 2,
                .isRunning = true,
                .bots = BotStyle::NeverWins,
                .deals = {botsOnly}},
               POOL_101);
    advance(3000);
    EXPECT_TRUE(GameData::get().isSpectator);
    EXPECT_EQ(nameOf(RummyHandCardsController::joker()), "9C");
    // The bots play on while the player watches, so the open card has no fixed name and is
    // compared with the server's own pile.
    EXPECT_EQ(openCard(), server.table().round()->piles().openCard()->name());
    saveScreen("table-watching");
    // Measured before the player sits down, for the comparison after the next deal.
    const QPointF watchedPile = table()->openDeck->localToGlobal({0, 0});

    ScriptedPlayer asha(*this, server, "asha", "Asha");
    asha.enterTable(GameData::get().room->name);
    asha.takeSeat(2);
    tap(seat(3));
    EXPECT_EQ(screen()->mySeatNum(), 3);
    EXPECT_FALSE(GameData::get().isSpectator);
    // Two bots, Asha and the player make 4, though the last two only wait for the next deal.
    EXPECT_EQ(GameData::get().inGameNoOfPlayer, 4);

    tap(table()->btnChat);
    advance(1100);
    asha.say("नमस्ते! Ready to lose?");
    tapNamed("chatInputTxt");
    // The line break at the end is what sends the line.
    typeText("Good luck\n");
    EXPECT_TRUE(shows("Asha: नमस्ते! Ready to lose?"));
    EXPECT_TRUE(shows(Global::player()->FacebookName() + ": Good luck"));
    saveScreen("table-chat");
    tap(screen()->playerChat()->btnQuit);

    tap(table()->btnGameLog);
    advance(2000);
    EXPECT_TRUE(logText().contains("Asha " + localised("chat_messages.taken_seat")));
    EXPECT_TRUE(logText().contains(seat(0)->shownName() + ' ' + localised("chat_messages.discarded")));
    saveScreen("table-log");
    tap(screen()->gameChatBox()->btnQuit);

    // The round in which the player only waited ends without a question for the cards.
    const QPointF ownPlace = seat(0)->position();
    // Only the two bots hold cards in this round, so dropping one of them ends it.
    server.table().round()->drop(0);
    awaitScoreCard();
    EXPECT_FALSE(findShown("btnSubmit"));
    awaitDeal();
    EXPECT_EQ(handCards().size(), 13);
    // The seats turn round the table: the player's seat 3 now stands where seat 0 stood for the
    // watcher.
    EXPECT_EQ(seat(3)->position(), ownPlace);
    EXPECT_EQ(table()->openDeck->localToGlobal({0, 0}), watchedPile) << "The open pile stays where the watcher saw it";
    playTurn();
    // One card drawn and one thrown leaves 13 on the server as well, and the discard was sent just
    // once.
    EXPECT_EQ(server.table().hand(3).size(), 13);
    EXPECT_EQ(server.count("gm.cardiscard"), 1);
}

KARDELO_ON_EVERY_SCREEN(Watching);

TEST_F(Seating, QuitStaysGreyFromTheDealUntilPlayBegins)
{
    startToLobby();
    sitDownToPlay({.bots = BotStyle::NeverWins, .deals = {{.firstSeat = 1}}});
    const auto quit = screen()->back2Lobby();
    // Grey takes both signs: the button ignores the mouse and it carries a filter.
    const auto isGrey = [&] { return !quit->mouseEnabled() && !quit->filters().empty(); };
    ASSERT_FALSE(isGrey());

    // The next deal, whose start the server still owes.
    TypedArray cards;
    for (const QString& name : QString(LOSING_HAND).split(' '))
        cards.add(wireCard(name));
    // Deals the next hand without the GetSetGo that would begin play, which holds the table in the
    // state between the two.
    server.push("Ready", {{"BetVal", 0},
                          {"Cards", cards},
                          {"Round", 1},
                          {"OpenJoker", wireCard("KS")},
                          {"WhoseTurn", 1},
                          {"FirstCard", wireCard("JD")}});
    settle();
    EXPECT_TRUE(isGrey());
    // Time alone must not free the button; 25 seconds later it still waits for GetSetGo.
    // TableJourney::awaitDeal relies on this, since it takes the enabled button as the end of the
    // deal.
    advance(25'000);
    EXPECT_TRUE(isGrey());

    server.push("GetSetGo");
    settle();
    EXPECT_FALSE(isGrey());
}

TEST_F(Seating, EveryFreeSeatCanBeTriedAfterARefusal)
{
    startToLobby();
    enterTable({.size = 4, .kind = RoomKind::PickSeat, .playerSeat = 3, .seatedBots = 1});
    // A table of 4 uses seats 0 to 3, so seat 4 stays hidden.
    EXPECT_FALSE(seat(4)->visible());

    // With the answer held back, the request for seat 1 stays open, and the tap on seat 2 must not
    // send a second one.
    server.ignore("gm.seataken");
    tap(seat(1));
    tap(seat(2));
    EXPECT_EQ(server.count("gm.seataken"), 1);

    server.restore("gm.seataken");
    server.push("FailedToAdd");
    settle();
    // Seat 0 belongs to the bot, so even after the refusal a tap there sends nothing and the count
    // stays at 1. Seat 2 is free and can be taken, although a tap on it had no effect before.
    tap(seat(0));
    EXPECT_EQ(server.count("gm.seataken"), 1);
    tap(seat(2));
    EXPECT_EQ(screen()->mySeatNum(), 2);
}

TEST_F(Seating, AChatLineBelongsToTheNameThatBeginsIt)
{
    startToLobby();
    enterTable({.size = 3, .kind = RoomKind::PickSeat});
    // One name begins with the other, so comparing first letters alone would take Devika for Dev.
    ScriptedPlayer dev(*this, server, "dev", "Dev"), devika(*this, server, "devika", "Devika");
    dev.enterTable(GameData::get().room->name);
    devika.enterTable(GameData::get().room->name);
    tap(table()->btnChat);
    advance(1100);
    dev.takeSeat(0);

    // The text itself begins with the name of a seated player. It must not pass for a line of
    // Dev's, and as Devika has no seat yet, it is not shown at all.
    devika.say("Dev is my brother");
    EXPECT_FALSE(shows("brother")) << "She only watches";
    devika.takeSeat(1);
    devika.say("Now I sit");
    EXPECT_TRUE(shows("Devika: Now I sit"));
}

TEST_F(Seating, TheOwnTurnBringsTheTableBackEvenInMidSlide)
{
    startToLobby();
    sitDownToPlay({.bots = BotStyle::NeverWins, .deals = {losingDeal()}});
    playTurn();
    server.ignore("gm.cardpicked");

    tap(table()->btnChat);
    // Stops part of the way through the slide that moves the table aside for the chat; the other
    // tests give it 1100 ms.
    advance(300);
    EXPECT_LT(screen()->x(), 0);
    pushTurnOver(wireCard("4C"), 0);
    EXPECT_EQ(screen()->x(), 0);
    // Checks again after a second, because a slide still running would pull the table away from 0
    // once more.
    advance(1000);
    EXPECT_EQ(screen()->x(), 0);
}

TEST_F(Seating, SeatsAndCardsThatDoNotExistChangeNothing)
{
    startToLobby();
    sitDownToPlay({.bots = BotStyle::NeverWins, .deals = {losingDeal()}});
    const QString logBefore = logText();

    // Seats 0 and 1 are in play: -2 lies below them, 2 is the first number past them, and 5 and
    // 1000 lie further out.
    for (const int number : {-2, 2, 5, 1000}) {
        for (const auto* command : {"PlayerDropped", "PlayerDisconnected", "ShowInitiated", "GameOverShowCards",
                                    "ShowFailed", "CardsShownDone", "DefaultWinner", "PlayerQuit", "GameOverForPlayer"})
            server.push(command, {{"SeatNo", number}, {"Winner", number}, {"ExternalID", "x"}, {"FacebookID", "x"}});
        // The card is a real one, but the seat is not, so the turn must stay with the player and
        // nothing may be logged.
        pushTurnOver(wireCard("4C"), number);
    }
    EXPECT_EQ(logText(), logBefore);
    EXPECT_TRUE(controller()->isMyTurn());
    EXPECT_EQ(GameData::get().inGameNoOfPlayer, 2);

    // The reverse case: a real seat, but no card. The turn passes to seat 1, the open card remains
    // the JD of losingDeal, and the log line ends after "discarded" with no card name behind it.
    pushTurnOver(server::toWire(std::nullopt), 1);
    EXPECT_EQ(openCard(), "JD");
    EXPECT_TRUE(logText().trimmed().endsWith(localised("chat_messages.discarded"))) << logText();
    EXPECT_TRUE(seat(1)->isTimeRunning());
    EXPECT_FALSE(seat(0)->isTimeRunning());
}

TEST_F(Seating, NeitherAWatcherNorADroppedPlayerIsGivenTheTurnByAShow)
{
    // Lets seat 1 show, then checks that the player sees the message but gets no turn, no Submit
    // button and no card from the closed deck. The count of gm.cardpicked runs from the start of
    // the test, so no card may be drawn before either call.
    const auto expectNotAsked = [this] {
        server.push("GameOverShowCards", {{"SeatNo", 1}});
        settle();
        EXPECT_EQ(callOut(), seat(1)->shownName() + localised("messages.ValidShowSubmitted"));
        EXPECT_FALSE(controller()->isMyTurn());
        EXPECT_FALSE(findShown("btnSubmit"));
        tap(centerOf(table()->closedDeck));
        EXPECT_EQ(server.count("gm.cardpicked"), 0);
    };

    startToLobby();
    enterTable({.size = 3,
                .kind = RoomKind::PickSeat,
                .playerSeat = 2,
                .seatedBots = 2,
                .isRunning = true,
                .bots = BotStyle::NeverWins});
    // No seat was tapped, so the player is still a watcher here.
    expectNotAsked();
    quitTable();

    // With three at the table, two remain after the player drops, so the round goes on and seat 1
    // can still show.
    sitDownToPlay({.size = 3, .bots = BotStyle::NeverWins, .deals = {losingDeal()}});
    drop();
    EXPECT_TRUE(seat(0)->isPlayerDroped());
    expectNotAsked();
}

TEST_F(Seating, AnOpponentsPictureOpensAMenu)
{
    startToLobby();
    enterTable({.size = 5, .kind = RoomKind::PickSeat});
    ScriptedPlayer asha(*this, server, "asha", "Asha");
    asha.enterTable(GameData::get().room->name);
    asha.takeSeat(4);
    tap(seat(0));
    // These requests stay unanswered; the test reads only what the client sent.
    for (const auto* command : {"cm.playerstats", "cm.addbuddy", "cm.giftshop"})
        server.ignore(command);

    // Seat 0 is the player's own, and its picture opens no menu.
    tapPicture(0);
    EXPECT_FALSE(findShown<PlayerSeatContextMenu>());
    tapPicture(4);
    saveScreen("table-seat-menu");
    tapNamed("btn1");
    EXPECT_EQ(server.last("cm.playerstats").parameters.getText("PlayerFBID"), "asha");
    EXPECT_FALSE(findShown<PlayerSeatContextMenu>());

    tapPicture(4);
    tapNamed("btn2");
    EXPECT_EQ(server.last("cm.addbuddy").parameters.getText("InviteeNickName"), "Asha");
    // While the invitation to Asha is open, btn2 cannot be reached. The update below, which finds
    // her seat by her id, frees it for the next time the menu opens.
    tapPicture(4);
    EXPECT_FALSE(reachablePoint(findShown("btn2")));
    tapPicture(4);
    screen()->updateAddBuddyInviteForSeat("asha");
    tapPicture(4);
    EXPECT_TRUE(reachablePoint(findShown("btn2")));

    tap(seat(4)->display()->child("sendGift_ingame"));
    EXPECT_EQ(server.count("cm.giftshop"), 1);
    // The receiver is kept in GameData, so the gift shop can be opened without naming a seat.
    EXPECT_EQ(GameData::get().receiverGiftFBID, "asha");
    EXPECT_FALSE(GameData::get().isSendingGiftToBot);
}

TEST_F(Seating, AGiftShowsAtTheSeatOfItsReceiverWhileThatIsTaken)
{
    const auto pushGift = [this](const QString& receiver) {
        server.push("UpdatePlayerGift", {{"GiftID", "1"},
                                         {"GiftName", "Tea"},
                                         {"ImageName", "beer"},
                                         {"CategoryName", "drinks"},
                                         {"Receiver", receiver}});
        settle();
    };
    startToLobby();
    sitDownToPlay({.size = 3, .bots = BotStyle::NeverWins, .deals = {losingDeal()}});
    // The id is read before the player quits, because the seat is emptied by that message.
    const QString leaver = seat(2)->fbID;
    server.push("PlayerQuit", {{"ExternalID", leaver}, {"SeatNo", 2}});
    // The receivers are the player, an opponent who is still seated, and one who has just left.
    for (const QString& receiver : {QString(GUEST_ID), seat(1)->fbID, leaver})
        pushGift(receiver);

    EXPECT_TRUE(Global::player()->GiftPath().endsWith("beer.png"));
    // The picture's name is built from the pushed ImageName, "beer"; a width above 0 shows that it
    // has really been drawn.
    for (const int number : {0, 1})
        EXPECT_GT(seat(number)->display()->child("gifts.beer")->width(), 0);
    // The late gift must not make the empty seat look taken.
    EXPECT_EQ(seat(2)->currentFrame(), PlayerSeat::EMPTY);
    saveScreen("table-gifts");
}

TEST_F(Seating, AnOfferedSeatCannotBeOfferedAgainUntilTheAnswerComes)
{
    startToLobby();
    enterTable({.size = 5});
    const auto button = seat(4)->display()->child("inviteBtn");

    screen()->updateInvitedIDForPlayerSeat(4, 17);
    // With -1 for the seat, the answer is matched by the id of the invitation. No seat holds 18,
    // so the button stays blocked; 17 was given to seat 4 and frees it.
    screen()->updateInvitedIDForPlayerSeat(-1, 18, true);
    EXPECT_FALSE(reachablePoint(button));
    screen()->updateInvitedIDForPlayerSeat(-1, 17, true);
    EXPECT_TRUE(reachablePoint(button));
}

} // namespace
} // namespace kardelo
