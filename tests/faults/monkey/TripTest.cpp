/*
 * Checks that a trip out of the lobby and back leaves no object, listener or timer behind. The
 * fixture enters the lobby as a player with nothing left to earn, and each test hands its trips to
 * expectNoTrace(), which repeats them and compares two censuses. A trip must therefore end where
 * it began, in the lobby with no popup open. Whatever should exist only once, such as a friendship
 * or a gift, is set up before the first trip.
 */
#include "client/common/controllers/PopupController.h"
#include "client/rummy/ui/popups/invitations/InviteCountDown.h"
#include "journeys/table/TableJourney.h"
#include "localserver/players/ProgressService.h"
#include "localserver/rooms/BuddyService.h"
#include "support/ScriptedPlayer.h"

namespace kardelo {

namespace {

constexpr Milliseconds PAUSE = 1500;
/// The server remembers an invitation for a minute after its time has run out.
constexpr Milliseconds UNTIL_FORGOTTEN = 75'000;

/// All that a trip could leave behind, in the client and in the server.
struct Census {
    // The counts are read by the initialisers, so making a Census is what takes it: a named one
    // keeps the moment of its construction, and Census() gives the present.
    int objects = Object::liveCount();
    int listeners = EventDispatcher::liveListenerCount();
    int timers = Clock::scheduledCount();

    // Takes in new fields by itself, while PrintTo() has to be extended by hand.
    bool operator==(const Census&) const = default;
};

// GoogleTest finds this through the namespace of Census, and prints the counts instead of raw
// bytes when two differ.
void PrintTo(const Census& census, std::ostream* out)
{
    *out << census.objects << " objects, " << census.listeners << " listeners, " << census.timers << " timers";
}

class TripTest : public TableJourney {
public:
    TripTest()
    {
        // At the highest level and with every achievement, no trip ends in a celebration that the next would lack.
        server.editPlayer(GUEST_ID, [](auto& player) { player.level = server::ProgressService::HIGHEST_LEVEL; });
        for (int achievement = 1; achievement <= 27; ++achievement)
            server.players().addAchievement(GUEST_ID, achievement);
        // Comes last, so that the client enters with the level and the achievements set above.
        startToLobby();
    }

    /// The first trip fills the caches; the later ones must not change anything. Each count is taken after `rest`.
    void expectNoTrace(const char* name, const std::function<void()>& trip, Milliseconds rest = PAUSE)
    {
        SCOPED_TRACE(name);
        trip();
        advance(rest);
        const Census before;
        // Two more trips follow the census, so one object lost on each would show as a difference
        // of two. The first of them is followed by the short pause, so the next sets out before a
        // longer `rest` has passed; only the last gets the full `rest`, like the one before the
        // census.
        for (const Milliseconds pause : {PAUSE, rest}) {
            trip();
            advance(pause);
            // Leaves this function at once, since counts taken with a popup still open would say
            // nothing about traces.
            ASSERT_TRUE(isInLobby() && popups().empty());
        }
        EXPECT_EQ(Census(), before);
    }

    /// Taps each as soon as it shows.
    void tapThrough(const QStringList& names)
    {
        for (const QString& name : names) {
            Ref<DisplayObject> control;
            // Looks the control up anew each time, as it may not exist yet or may still be
            // covered. Twenty tries, 250 ms apart, give it five seconds, after which the tap is
            // made with whatever was found last.
            for (int tries = 0; tries < 20 && !reachablePoint(control = findShown(name)); ++tries)
                advance(250);
            SCOPED_TRACE(name.toStdString());
            tap(control);
        }
    }

    static std::vector<Ref<Popup>> popups() { return PopupController::getInstance()->activePopups(); }
};

TEST_F(TripTest, ThroughThePopupsOfTheLobbyLeavesNothingBehind)
{
    // The first name opens something from the lobby and also labels the trip in a failure; the
    // last one closes it again.
    const std::vector<QStringList> routes{
        {"btnPlay", "sr1", "close_btn"},     {"btnSettings", "sound_btn", "btnClose"},
        {"buyChips_btn", "close_btn"},       {"Freechip_btn", "Freechip_close_btn"},
        {"btnGift", "closeButton"},          {"playerInfo", "tabG", "tabA", "closeButton"},
        {"Playwithfriends_btn", "closebtn"},
    };
    for (const QStringList& route : routes)
        expectNoTrace(qPrintable(route.first()), [&] { tapThrough(route); });
}

TEST_F(TripTest, ThroughThePopupsThatOthersRaiseLeavesNothingBehind)
{
    // She lives through the whole test, so that her connection counts alike in both censuses.
    ScriptedPlayer asha(*this, server, "asha");
    server.service<server::BuddyService>().makeBuddies(GUEST_ID, asha.id());
    // Sent once and not on each trip, as gifts would pile up from one census to the next. Its
    // notice is tapped away to clear the lobby.
    asha.send("cm.gift", {{"GiftID", "chai"}, {"ForAll", false}, {"FBIDReceiver", GUEST_ID}});
    tapThrough({"ok_btn"});
    expectNoTrace("the inbox", [&] { tapThrough({"btnInbox", "closeButton"}); });
    expectNoTrace("a buddy's profile", [&] {
        tapThrough({"Playwithfriends_btn", "playerInfoBtn", "closeButton", "closebtn"});
    });
    expectNoTrace("a new level", [&] {
        // Pushed straight to the client. The player's record stays at the highest level, so the
        // same news can come on each trip.
        server.push("LevelUp", {{"LevelNumber", 2}, {"Unlocks", TypedArray()}, {"BragText", ""}});
        tapThrough({"close_btn"});
    });
    expectNoTrace("an achievement", [&] {
        server.push("NewAchievement", {{"AchievementID", 9}});
        tapThrough({"close_btn"});
    });
    expectNoTrace("an announcement", [&] {
        server.session(GUEST_ID).sendAdminMessage("Hello");
        tapThrough({"ok_btn"});
    });
}

TEST_F(TripTest, ThroughInvitationsLeavesNothingBehind)
{
    server.editPlayer("asha");
    server.service<server::BuddyService>().makeBuddies(GUEST_ID, "asha");
    // Each turns the other down: the player declines her invitation, then challenges her from the
    // list of friends and is refused.
    const auto declineEachOther = [&] {
        // She comes anew each time, since she keeps all that she hears.
        ScriptedPlayer asha(*this, server, "asha");
        asha.send("cm.gameinvite", {{"FacebookID", GUEST_ID}, {"InviteeNickName", ""}, {"SeatNo", -1}});
        tapThrough({"decline_btn", "Playwithfriends_btn", "playNow_btn"});
        await("the challenge", [] { return bool(findShown<InviteCountDown>()); });
        asha.reply(room::InvitationReply::Refuse);
        await("its end", [] { return !findShown<InviteCountDown>(); });
        // The list may still be open beneath the countdown, and the trip has to end without a
        // popup.
        if (findShown("closebtn"))
            tapNamed("closebtn");
    };
    // With this rest the second trip is followed by 1.5 seconds and the third by 75, so the third
    // invites while the second is still remembered, and the count waits until both are forgotten.
    expectNoTrace("invitations", declineEachOther, UNTIL_FORGOTTEN);
}

TEST_F(TripTest, ToATableAndBackLeavesNothingBehind)
{
    expectNoTrace("watching", [&] {
        // Two of the three seats are taken by bots already at play, so the player looks on from
        // outside the game.
        enterTable({.size = 3, .kind = RoomKind::PickSeat, .seatedBots = 2, .isRunning = true});
        advance(2000);
        // The menu stands in a layer of the screen, apart from its seat, and has to go with both.
        tap(seat(1)->display()->child("imgHolder"));
        quitTable();
    });
    expectNoTrace("the demo", [&] {
        tapNamed("demo_btn");
        await("the demo", [] { return bool(screen()); });
        awaitDeal();
        sortBySequence();
        quitTable();
    });
    expectNoTrace("leaving in the middle of a show", [&] {
        sitDownToPlay({.deals = {winningDeal()}});
        drawFromClosedDeck();
        // Leaves without waiting for the score card, so that the table goes while the show is
        // still being dealt with.
        makeShow("QC");
        quitTable();
    });
}

TEST_F(TripTest, ThroughAWholeGameLeavesNothingBehind)
{
    expectNoTrace("a won game", [&] {
        sitDownToPlay({.deals = {winningDeal()}});
        tap(seat(1)->display()->child("imgHolder"));
        // Goes through the menu of the seat to a popup and closes it, then does the same with the
        // gifts, all during the game.
        tapThrough({"btn1", "closeButton", "sendGift_ingame", "closeButton"});
        drawFromClosedDeck();
        makeShow("QC");
        awaitScoreCard();
        // The score card has its own way back to the lobby, so quitTable() is not needed.
        tapNamed("btnGoToLobby");
    });
}

} // namespace

} // namespace kardelo
