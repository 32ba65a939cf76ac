/*
 * Takes a player through the lobby on a range of screens and saves pictures along the way, from
 * the welcome and the daily bonus to the notice of a lost connection. Each test enters with
 * startToLobby, after setting up the server where the visit depends on it. Popups are then raised
 * by taps, server pushes or direct calls, and checked by their texts, frames and number. Waits of
 * POPUP_TIME let them come and go before the next check.
 */
#include "journeys/lobby/LobbyJourney.h"

#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/popups/RedirectToLobbyPopup.h"
#include "runtime/core/Application.h"

namespace kardelo {

namespace {

class LobbyLook : public InTheLobby<EveryScreenJourney> {};
KARDELO_ON_EVERY_SCREEN(LobbyLook);

TEST_P(LobbyLook, ANewPlayerIsWelcomedAndFindsATable)
{
    // The search for a room gets no answer, so the loading circle is still up for the last
    // picture.
    server.ignore("findroom");
    Journey::Setup setup = GetParam();
    setup.isNewPlayer = true;
    startToLobby(setup);
    advance(POPUP_TIME);
    EXPECT_EQ(textOf("title_txt"), localised("welcome_bonus_title"));
    EXPECT_EQ(textOf("chips_txt"), "$ 10000");
    saveScreen("welcome-bonus");

    tapNamed("closeBtn");
    advance(POPUP_TIME);
    EXPECT_EQ(openPopups(), 0);
    EXPECT_TRUE(shows(localised("messages.WELCOMEMESSAGE")));
    saveScreen("lobby");

    tapNamed("btnPlay");
    saveScreen("table-finder");
    tapNamed("playnow_btn");
    advance(POPUP_TIME);
    saveScreen("loading-circle");
}

TEST_P(LobbyLook, AReturningPlayerGetsTheBonusOfTheDayAndIsCelebrated)
{
    returnOnDay(GUEST_ID, 3);
    startToLobby(GetParam());
    advance(POPUP_TIME);
    EXPECT_EQ(findShown("day1_txt")->parent().cast<MovieClip>()->currentFrame(), 5);
    saveScreen("daily-bonus");
    // Counted before the tap, because entering the lobby may already have asked for the balance.
    // Closing the bonus must add exactly one request.
    const int balanceRequests = server.count("cm.gold");
    tapNamed("closeBtn");
    EXPECT_EQ(server.count("cm.gold"), balanceRequests + 1);
    advance(POPUP_TIME);
    EXPECT_EQ(textOf("txtChips"), "$ 10600");

    // Two level-ups and an achievement arrive before anything is closed. They must wait their turn
    // and show one after another: level 5, level 6, then the achievement.
    pushLevelUp(5, {"Moderate tables", "Masala tea"});
    pushLevelUp(6);
    pushAndWait("NewAchievement", {{"AchievementID", 13}});
    advance(POPUP_TIME);
    EXPECT_EQ(textOf("level_txt"), "5");
    EXPECT_EQ(textOf("achievement2_txt"), "Masala tea");
    saveScreen("level-up-unlocks");

    tapNamed("close_btn");
    advance(2 * POPUP_TIME);
    EXPECT_EQ(textOf("level_txt"), "6");
    // Level 6 was pushed without unlocks, so the fields that listed them for level 5 must be gone.
    EXPECT_FALSE(findShown("achievement1_txt"));
    saveScreen("level-up");

    tapNamed("close_btn");
    advance(POPUP_TIME);
    // The frame follows the AchievementID of the push, here 13.
    EXPECT_EQ(findShown("msg_txt")->parent().cast<MovieClip>()->currentFrame(), 13);
    saveScreen("achievement");
    tapNamed("close_btn");
    EXPECT_EQ(openPopups(), 0);

    // The server follows a level-up with the player's new figures, which the HUD takes over.
    pushAndWait("PlayerDataUpdated", {{"FacebookID", GUEST_ID}, {"Level", 6}, {"Experience", 40}, {"Chips", 10900}});
    EXPECT_EQ(textOf("txtLevel"), "6 " + GameData::getLevelsName(6));
    EXPECT_EQ(textOf("txtChips"), "$ 10900");
    EXPECT_GT(findShown("playerInfo").cast<Sprite>()->child("levelBar")->scaleX(), 0);
    saveScreen("hud-after-level-up");
}

TEST_P(LobbyLook, EveryMessageFits)
{
    using enum GeneralPopup::Kind;
    startToLobby(GetParam());
    for (const auto kind : {CONFIRM_DECLARE, CONFIRM_LEAVE, INVITE_BONUS, BACK_TO_LOBBY, QUICK_RUMMY, NOTICE,
                            CONFIRM_DROP, OUT_OF_CHIPS, INSUFFICIENT_BALANCE}) {
        const auto popup = make<GeneralPopup>();
        // These kinds bring their own wording, so the text passed in must not appear.
        popup->ShowPopup(kind, "Not shown");
        PopupController::getInstance()->add(popup, true);
        EXPECT_FALSE(shows("Not shown"));
        saveScreen("message-" + QString::number(kind));
        tapNamed("x_btn");
    }

    pushAndWait(
        "ChipsAndGoldUpdated",
        {{"NewChips", 12000.0}, {"PindroGoldConverted", 2}, {"ChipsConverted", 2000.0}, {"PindroGoldRemaining", 3}});
    EXPECT_EQ(textOf("message_txt1"), "You have converted 2 Pindro Gold to 2000 Rummy Chips.");
    EXPECT_EQ(textOf("message_txt2"), "Your current Pindro Gold balance is 3.");
    saveScreen("gold-to-chips");
    tapNamed("ok_btn");

    // Nothing taps this one away: it has to close by itself within POPUP_TIME.
    Global::get().ui->showComingSoon();
    saveScreen("coming-soon");
    advance(POPUP_TIME);
    EXPECT_EQ(openPopups(), 0);

    PopupController::getInstance()->add(make<RedirectToLobbyPopup>(), true);
    // A second popup of the same type must not stack on the first, so the count stays at 1.
    PopupController::getInstance()->add(make<RedirectToLobbyPopup>(), true);
    EXPECT_EQ(openPopups(), 1);
    saveScreen("redirect");
}

TEST_P(LobbyLook, ALostConnectionShowsANoticeUntilATapEndsTheApplication)
{
    startToLobby(GetParam());
    server.stop();
    advance(POPUP_TIME);
    // The notice has to outlast the closing of all popups, or the player would be left with a dead
    // lobby.
    PopupController::getInstance()->closeAllPopups();
    EXPECT_TRUE(shows(localised("connection_lost_text")));
    saveScreen("connection-lost");

    EXPECT_FALSE(Application::hasExited());
    // A point 2 from the right edge and 2 from the top shows that the tap counts even in the far
    // corner, on every screen size.
    tap(QPointF(GetParam().screen.width() - 2, 2));
    EXPECT_TRUE(Application::hasExited());
}

} // namespace

} // namespace kardelo
