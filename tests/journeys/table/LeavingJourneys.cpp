/*
 * Plays out the ways a visit to a table can end: by quitting, a kick-out, a default win, a call to
 * another table, or as a watcher. The fixture seats the player, keeps a weak reference to the
 * current screen and counts its LEAVE_ROOM events. The tests then push server messages or act
 * through a second device, and many finish with one shared check that the lobby stays quiet.
 * Watching has to start anew at each table, since the reference and the listener belong to a
 * single screen.
 */
#include "client/common/controllers/PopupController.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/events/RummyEvent.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/popups/RedirectToLobbyPopup.h"
#include "client/rummy/ui/popups/giftachievements/PlayerGiftAchievementsPopup.h"
#include "client/rummy/ui/popups/scorecard/ScorecardPopup.h"
#include "client/rummy/ui/screens/game/PlayerSeatContextMenu.h"
#include "client/rummy/ui/screens/game/boxes/CountDownScreen.h"
#include "journeys/table/TableJourney.h"
#include "runtime/room/Room.h"
#include "runtime/sound/SoundPlayer.h"
#include "support/ScriptedPlayer.h"

namespace kardelo {
namespace {

class Leaving : public TableJourney {
protected:
    void playAgainstBots(int size = 2)
    {
        sitDownToPlay({.size = size, .bots = BotStyle::NeverWins, .deals = {winningDeal()}});
        watchScreen();
    }

    /// The player in seat 0 and another device in seat 1, with the count-down running.
    void sitWith(ScriptedPlayer& other)
    {
        // The order matters: entering the table sets GameData's room, whose name the other device
        // needs to follow. The player sits down last, and the screen is watched once the
        // count-down shows.
        enterTable({.kind = RoomKind::PickSeat, .bots = BotStyle::NeverWins, .deals = {losingDeal()}});
        other.enterTable(GameData::get().room->name);
        other.takeSeat(1);
        tap(seat(0));
        await("the count-down", [] { return bool(findShown<CountDownScreen>()); });
        watchScreen();
    }

    // Holds the screen weakly on purpose, as an owning reference here would itself keep the screen
    // alive and fail the check in the lobby.
    void watchScreen()
    {
        oldScreen = screen();
        screen()->addEventListener(RummyEvent::LEAVE_ROOM, this, [this] { ++leaveRequests; });
    }

    /// The lobby is back, and stays undisturbed for longer than any of the table's timers runs.
    void expectPeaceInTheLobby()
    {
        // A failed ASSERT returns from this helper only, and the calling test runs on.
        ASSERT_TRUE(isInLobby());
        EXPECT_FALSE(oldScreen) << "Something keeps the screen alive";
        EXPECT_FALSE(GameData::get().room);
        EXPECT_FALSE(GameData::get().isInGame);
        EXPECT_EQ(GameData::get().inGameNoOfPlayer, 0);

        // Commands from the table, such as the gm.tolobby of a quit, would otherwise be found by
        // the "gm." filter below.
        server.forgetReceived();
        // Listening for starts, rather than asking at the end what is playing, also catches a
        // sound that begins and stops within the wait.
        SoundPlayer::getInstance()->addEventListener(SoundEvent::STARTED, this, [](const SoundEvent& sound) {
            EXPECT_NE(sound.id(), MainSoundManager::TIMELOOP);
            EXPECT_NE(sound.id(), MainSoundManager::PLAYER_TURN);
        });
        advance(40'000);
        EXPECT_EQ(server.receivedCommands().filter("gm."), QStringList());
        EXPECT_FALSE(findShown<GeneralPopup>());
        EXPECT_FALSE(findShown<ScorecardPopup>());
        EXPECT_FALSE(findShown<RedirectToLobbyPopup>());
        EXPECT_FALSE(findShown<CountDownScreen>());
        EXPECT_FALSE(server.tables().tableOf(GUEST_ID));
        // The sound player is shared, and a test may go on to another table, where these sounds
        // are in order again.
        SoundPlayer::getInstance()->removeEventListeners(this);
    }

    /// The server's word that the player is out of the room, which may cross a notice of why.
    void hearMyQuit()
    {
        // Call this while a notice is open: ten seconds after the server's word, that notice must
        // still be what keeps the player from the lobby.
        server.push("PlayerQuit", {{"ExternalID", GUEST_ID}, {"SeatNo", screen()->mySeatNum()}});
        advance(10'000);
        EXPECT_FALSE(isInLobby());
    }

    // Names seat 0, so it fits only tests in which the player sits there.
    void endMyGame()
    {
        server.push("GameOverForPlayer", {{"FacebookID", GUEST_ID}, {"SeatNo", 0}});
        settle();
    }

    WeakRef<GameScreen> oldScreen;
    // Adds up over all the screens watched in one test, so a test that counts for each table has
    // to set it back to 0 itself.
    int leaveRequests = 0;
};

class LeavingLook : public Leaving, public testing::WithParamInterface<Journey::Setup> {};

TEST_P(LeavingLook, QuittingInMidRoundWaitsForTheServer)
{
    startToLobby(GetParam());
    playAgainstBots(3);
    drawFromClosedDeck();
    // Lets 21 seconds of the turn go by until the ticking runs; only then does the later check
    // that it has stopped prove anything.
    advance(21'000);
    EXPECT_TRUE(SoundPlayer::getInstance()->isPlaying(MainSoundManager::TIMELOOP));

    tap(screen()->back2Lobby());
    EXPECT_TRUE(shows(localised("messages.e_TO_LOBBY")));
    saveScreen("table-quit");
    // However long the answer takes, the notice waits for it.
    constexpr Milliseconds SLOW_ANSWER = 30'000;
    // The delay has to be in place before the confirmation, which sends the request.
    server.delay("gm.tolobby", SLOW_ANSWER);
    confirm(GeneralPopup::CONFIRM_LEAVE);
    EXPECT_FALSE(isShown(screen()));
    // Stops at 29 of the 30 seconds, when the answer is still out and the redirect notice must be
    // standing.
    advance(SLOW_ANSWER - 1000);
    EXPECT_TRUE(findShown<RedirectToLobbyPopup>());
    EXPECT_FALSE(isInLobby());

    awaitLobby();
    EXPECT_FALSE(SoundPlayer::getInstance()->isPlaying(MainSoundManager::TIMELOOP));
    EXPECT_EQ(leaveRequests, 1);
    EXPECT_EQ(Global::player()->Chips(), server.player(GUEST_ID).chips);
    expectPeaceInTheLobby();
}

KARDELO_ON_EVERY_SCREEN(LeavingLook);

TEST_F(Leaving, ThreeMissedTurnsEndInAKickOut)
{
    startToLobby({.language = "hn"});
    // Without a button, the notice is closed by another hand.
    for (const char* button : {"ok_btn", "x_btn", ""}) {
        SCOPED_TRACE(button);
        // A count left from the previous pass would satisfy the wait for the kick-out at once.
        leaveRequests = 0;
        playAgainstBots(3);
        await("the first miss", [] { return !seat(0)->isTimeRunning(); });
        EXPECT_EQ(callOut(), localised("messages.missed_turn"));
        await(
            "the kick-out", [this] { return leaveRequests > 0; }, 120'000);
        // The server lets the player go at once, and the notice still waits until the player has read it.
        advance(10'000);
        ASSERT_TRUE(findShown<GeneralPopup>());
        EXPECT_EQ(findShown<GeneralPopup>()->kind(), GeneralPopup::NOTICE);
        EXPECT_FALSE(isInLobby());
        EXPECT_FALSE(server.tables().tableOf(GUEST_ID));
        saveScreen("table-kicked-out");

        // Cleared just before the notice is closed, so that the empty list below speaks for the
        // closing alone: the server has let the player go already and must not be asked again.
        server.forgetReceived();
        if (*button) {
            tapNamed(button);
        } else {
            PopupController::getInstance()->closeAllPopups();
            settle();
        }
        EXPECT_EQ(server.receivedCommands(), QStringList());
        EXPECT_EQ(leaveRequests, 1);
        expectPeaceInTheLobby();
    }
}

TEST_F(Leaving, AKickOutOverAnOpenProfileIsExplainedToo)
{
    startToLobby();
    playAgainstBots(3);
    tap(seat(1)->display()->child("imgHolder"));
    ASSERT_TRUE(findShown<PlayerSeatContextMenu>());
    tap(findShown<PlayerSeatContextMenu>()->display()->child("btn1"));
    ASSERT_TRUE(findShown<PlayerGiftAchievementsPopup>());

    await(
        "the kick-out", [this] { return leaveRequests > 0; }, 120'000);
    advance(10'000);
    EXPECT_FALSE(isInLobby());
    // The notice stands above the profile.
    const auto popups = PopupController::getInstance()->activePopups();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back(), findShown<GeneralPopup>());
    tapNamed("ok_btn");
    EXPECT_EQ(leaveRequests, 1);
    expectPeaceInTheLobby();
}

TEST_F(Leaving, AQuitThatCrossesADismissalStillLeadsToTheLobby)
{
    startToLobby();
    constexpr Milliseconds ANSWER_TIME = 1000;
    server.delay("gm.tolobby", ANSWER_TIME);
    // Looks the screen up at each call, so the same lambda serves all three tables of the loop.
    const auto quit = [this] {
        tap(screen()->back2Lobby());
        confirm(GeneralPopup::CONFIRM_LEAVE);
    };
    // Covers three crossings: a kick-out after the quit, a default win after it, and a default win
    // before it.
    for (const auto& [dismissal, comesFirst] :
         {std::pair("KickOut", false), {"DefaultWinner", false}, {"DefaultWinner", true}}) {
        SCOPED_TRACE(std::string(dismissal) + (comesFirst ? " before" : " after") + " the quit");
        playAgainstBots();
        if (!comesFirst)
            quit();
        // Where the quit came first, its answer is held back for 1000 ms, so the dismissal reaches
        // a client that is still waiting.
        server.push(dismissal, {{"Winner", 0}});
        const bool isKickOut = QString(dismissal) == "KickOut";
        // A kick-out puts the player out of the room as well.
        if (isKickOut)
            server.rooms().leave(server.session());
        settle();
        if (comesFirst)
            quit();
        if (isKickOut) {
            // The player has asked to leave already, and the answer to that is still to come.
            EXPECT_TRUE(findShown<RedirectToLobbyPopup>());
            EXPECT_FALSE(findShown<GeneralPopup>());
            EXPECT_FALSE(isInLobby());
            EXPECT_EQ(server.count("gm.tolobby"), 1);
            advance(ANSWER_TIME);
        }
        // After a default win the lobby is there without a further wait, whereas a kick-out needed
        // the owed answer, and so the full delay, first.
        ASSERT_TRUE(isInLobby());
        // An answer that is still owed is heard in the lobby, and not at the next table.
        advance(ANSWER_TIME);
    }
    expectPeaceInTheLobby();
}

TEST_F(Leaving, APlayerWhoIsCalledToASecondTableGetsAFreshScreen)
{
    startToLobby();
    tapNamed("demo_btn");
    // The call to the second table has to arrive while the demo is running, to show that nothing
    // of the demo stays behind.
    await("the demo's first step", [] { return Global::get().isDemoSort; });

    // Three bots and the player in seat 3 fill the four seats, so both the capacity and the number
    // of players must come to 4.
    server.arrange({.size = 4, .playerSeat = 3, .seatedBots = 3, .deals = {losingDeal(3)}});
    server.tables().openFor({GUEST_ID});
    settle();
    awaitDeal();
    EXPECT_EQ(screen()->capacity(), 4);
    EXPECT_EQ(GameData::get().inGameNoOfPlayer, 4);
    EXPECT_FALSE(Global::get().isDemoSort);
    playTurn();
    // A count of exactly one shows that the turn went through the new screen and that no earlier
    // one sent it a second time.
    EXPECT_EQ(server.count("gm.cardiscard"), 1);
}

TEST_F(Leaving, ACallThatFindsThePlayerBackInTheLobbyStillLeadsToTheTable)
{
    startToLobby();
    playAgainstBots();
    quitTable();
    server.tables().openFor({GUEST_ID});
    // After the quit there is no screen, so the first to appear belongs to the second table.
    await("the second table", [] { return bool(screen()); });
    awaitDeal();
    EXPECT_EQ(handCards().size(), 13);
}

TEST_F(Leaving, AWatcherLeavesWithoutLosingAnything)
{
    startToLobby();
    enterTable(
        {.size = 3, .kind = RoomKind::PickSeat, .seatedBots = 2, .isRunning = true, .bots = BotStyle::NeverWins});
    watchScreen();
    tap(screen()->back2Lobby());
    // A watcher is asked with another text than the e_TO_LOBBY a seated player gets, though the
    // kind of popup is the same.
    EXPECT_TRUE(shows(localised("messages.leave_room_confirmation")));
    confirm(GeneralPopup::CONFIRM_LEAVE);
    EXPECT_EQ(leaveRequests, 1);
    expectPeaceInTheLobby();
}

TEST_F(Leaving, AWatcherGetsNoScoreCardAndSeesTheNextGame)
{
    startToLobby();
    enterTable(
        {.size = 3, .kind = RoomKind::PickSeat, .seatedBots = 2, .isRunning = true, .bots = BotStyle::WinsAtOnce},
        POOL_201);
    // The expectation sits inside the condition so that it is tested each time the wait looks, and
    // a score card shown only briefly between the rounds is caught too.
    await("the second round", [] {
        EXPECT_FALSE(findShown<ScorecardPopup>());
        return logText().contains(localised("chat_messages.game_round1") + " 2 ");
    });
}

TEST_F(Leaving, AWatcherIsToldWhenTheTableBreaksUp)
{
    startToLobby();
    enterTable({.kind = RoomKind::PickSeat});
    watchScreen();
    advance(server::Table::WAIT_FOR_GUEST);
    ScriptedPlayer asha(*this, server, "asha", "Asha"), bala(*this, server, "bala", "Bala");
    asha.enterTable(GameData::get().room->name);
    bala.enterTable(GameData::get().room->name);
    asha.takeSeat(0);
    bala.takeSeat(1);
    // Both others must be in a game before one leaves; then the departure makes asha the winner
    // instead of merely freeing a seat.
    asha.await("Ready");

    bala.send("gm.tolobby");
    EXPECT_TRUE(logText().contains("Asha " + localised("chat_messages.opponent_won")));
    awaitMessage(GeneralPopup::NOTICE);
    saveScreen("table-broken-up");
    tapNamed("ok_btn");
    expectPeaceInTheLobby();
}

TEST_F(Leaving, AWatcherWhoseGameIsOverIsToldSo)
{
    startToLobby();
    enterTable({.size = 3, .kind = RoomKind::PickSeat, .seatedBots = 2, .isRunning = true});
    watchScreen();
    // A watcher has no seat, hence -1 where endMyGame() names seat 0.
    server.push("GameOverForPlayer", {{"FacebookID", GUEST_ID}, {"SeatNo", -1}});
    awaitMessage(GeneralPopup::NOTICE);
    hearMyQuit();
    // The server's word that the player is out must not sweep the explanation away before it is
    // read.
    EXPECT_TRUE(findShown<GeneralPopup>());
    tapNamed("ok_btn");
    EXPECT_EQ(leaveRequests, 1);
    expectPeaceInTheLobby();
}

TEST_F(Leaving, AnOpponentWhoQuitsDuringTheCountDownLeavesThePlayerSeated)
{
    startToLobby();
    ScriptedPlayer asha(*this, server, "asha", "Asha");
    sitWith(asha);

    asha.send("gm.tolobby");
    EXPECT_TRUE(shows(localised("messages.e_OPPONENT_LEFT_GAME")));
    EXPECT_FALSE(findShown<CountDownScreen>());
    EXPECT_TRUE(logText().contains("Asha " + localised("chat_messages.opponent_disconnected")));
    // The notice is of the kind BACK_TO_LOBBY, yet confirming it keeps the player at the table: a
    // deal follows with two players, and no request to leave is counted.
    confirm(GeneralPopup::BACK_TO_LOBBY);
    awaitDeal();
    EXPECT_EQ(leaveRequests, 0);
    EXPECT_EQ(GameData::get().inGameNoOfPlayer, 2);
}

TEST_F(Leaving, AnOpponentWhoIsCutOffDuringTheCountDownEndsTheVisit)
{
    startToLobby();
    ScriptedPlayer asha(*this, server, "asha", "Asha");
    sitWith(asha);

    // A lost connection, unlike the gm.tolobby of the journey above, sends the player home as
    // well.
    asha.disconnect();
    EXPECT_TRUE(shows(localised("messages.e_REDIRECT_TO_LOBBY")));
    hearMyQuit();
    EXPECT_TRUE(shows(localised("messages.e_REDIRECT_TO_LOBBY")));
    tapNamed("x_btn");
    EXPECT_EQ(leaveRequests, 1);
    expectPeaceInTheLobby();
}

TEST_F(Leaving, TheLastPlayerWinsByDefault)
{
    startToLobby();
    // Read before sitting down, so the chips + 250 at the end is the net result of the whole
    // visit.
    const qint64 chips = Global::player()->Chips();
    ScriptedPlayer asha(*this, server, "asha", "Asha");
    sitWith(asha);
    awaitDeal();

    // Opens the question about leaving and gives no answer. The default win has to replace it,
    // which is why exactly one popup may be active afterwards.
    tap(screen()->back2Lobby());
    asha.send("gm.tolobby");
    awaitMessage(GeneralPopup::BACK_TO_LOBBY);
    EXPECT_EQ(PopupController::getInstance()->activePopups().size(), 1);
    saveScreen("table-default-win");
    hearMyQuit();
    // The quit must not add a second notice to the one about the win.
    EXPECT_EQ(PopupController::getInstance()->activePopups().size(), 1);
    tapNamed("ok_btn");
    EXPECT_EQ(leaveRequests, 1);
    EXPECT_EQ(Global::player()->Chips(), chips + 250);
    expectPeaceInTheLobby();
}

TEST_F(Leaving, OneDepartureInSeveralMessagesCountsOnce)
{
    startToLobby();
    playAgainstBots(4);
    // Carries the id under both keys because the messages differ: elsewhere in these tests
    // PlayerQuit comes with ExternalID and GameOverForPlayer with FacebookID.
    const TypedObject leaver{{"SeatNo", 2}, {"ExternalID", seat(2)->fbID}, {"FacebookID", seat(2)->fbID}};
    // Four messages, one of them repeated, tell of the same departure. Counting each would bring
    // the four players down to 0 instead of 3.
    for (const auto* command : {"GameOverForPlayer", "PlayerQuit", "PlayerDisconnected", "PlayerQuit"})
        server.push(command, leaver);
    settle();
    EXPECT_EQ(GameData::get().inGameNoOfPlayer, 3);
    EXPECT_THAT(screen()->allPlayerSeatNo(), testing::UnorderedElementsAre(0, 1, 3));
    EXPECT_EQ(logText().count(localised("chat_messages.opponent_disconnected")), 1);
}

TEST_F(Leaving, AWaitingQuestionGoesWithTheScreen)
{
    startToLobby();
    playAgainstBots();
    // The second question has to wait in the queue for a moment.
    tap(table()->btnDropButton);
    awaitMessage(GeneralPopup::CONFIRM_DROP);
    tapNamed("x_btn");
    tap(table()->btnDropButton);
    // Makes sure that the question is still queued and not yet shown. If it outlived the screen,
    // it would open in the lobby, where the closing check looks for such a popup.
    ASSERT_FALSE(findShown<GeneralPopup>());

    endMyGame();
    EXPECT_EQ(leaveRequests, 0) << "The link leaves the room by itself";
    expectPeaceInTheLobby();
}

TEST_F(Leaving, TheBoxOfAValidShowGoesWithTheScreen)
{
    startToLobby();
    playAgainstBots();
    server.push("GameOverShowCards", {{"SeatNo", 0}});
    settle();
    // The box of a valid show is a CountDownScreen as well, so the closing check for that type
    // covers it.
    ASSERT_TRUE(findShown<CountDownScreen>());

    endMyGame();
    expectPeaceInTheLobby();
}

TEST_F(Leaving, AShowInItsGlowGoesWithTheScreen)
{
    startToLobby();
    playAgainstBots();
    drawFromClosedDeck();
    makeShow("QC");
    // Ends the game one second into the show, so that whatever the show still has pending must not
    // hold on to the screen.
    advance(1000);

    endMyGame();
    expectPeaceInTheLobby();
}

TEST_F(Leaving, ARefusedRoomIsExplained)
{
    startToLobby();
    // Both refusals arrive before either notice is closed, so the second must wait its turn and
    // not be lost or replace the first.
    server.push("RoomFull");
    server.push("RoomStatus", {{"IsFull", true}});
    for (const auto* text : {"all seats are occupied", "Please join another table"}) {
        awaitMessage(GeneralPopup::NOTICE);
        EXPECT_TRUE(shows(text));
        tapNamed("ok_btn");
    }
}

} // namespace
} // namespace kardelo
