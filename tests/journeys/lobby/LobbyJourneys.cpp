/*
 * Runs the lobby against the local server: the HUD, the table finder, the notices, the sharing of
 * rewards and the choice of the gift store's mode. The tests script the server's answers before
 * the step that asks for them, then tap or push and give popups time to open. Requests that would
 * lead away from the lobby are often ignored, so that the state right after sending can be
 * checked. A few tests set the game data directly instead of sitting down at a table.
 */
#include "journeys/lobby/LobbyJourney.h"

#include "client/rummy/classes/LocalStorage.h"
#include "client/rummy/controllers/HudRoutes.h"
#include "client/rummy/controllers/handlers/PlayerDataHandler.h"
#include "client/rummy/events/ProgressEvents.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/hud/HudLeaderboard.h"
#include "client/rummy/ui/popups/LoadingCircle.h"
#include "client/rummy/ui/screens/lobby/BaseHUD.h"
#include "client/rummy/ui/screens/lobby/tableslist/ChooseTablePopup.h"
#include "client/utils/ImageLoader.h"

namespace kardelo {

namespace {

using testing::ElementsAre;

class Hud : public LobbyJourney {
protected:
    void pushProgress(int level, int experience, int chips)
    {
        pushAndWait("PlayerDataUpdated",
                    {{"FacebookID", GUEST_ID}, {"Level", level}, {"Experience", experience}, {"Chips", chips}});
    }
    // The bar's horizontal scale is the share of experience shown, from 0 to 1.
    static double barShare() { return findShown("playerInfo").cast<Sprite>()->child("levelBar")->scaleX(); }
};

TEST_F(Hud, ShowsThePlayerAndFollowsTheServer)
{
    // Half of the 18 points that level 1 needs, so the bar must stand at 0.5.
    server.editPlayer(GUEST_ID, [](auto& player) { player.experience = 9; });
    startToLobby();
    advance(POPUP_TIME);
    EXPECT_EQ(textOf("txtName"), Global::player()->FacebookName());
    EXPECT_EQ(textOf("txtLevel"), "1 " + GameData::getLevelsName(1));
    EXPECT_EQ(textOf("txtMessageCount"), "0");
    EXPECT_EQ(GameData::get().expPrecent, "9/18");
    EXPECT_DOUBLE_EQ(barShare(), 0.5);
    EXPECT_NEAR(findShown<ImageLoader>()->width(), 77, 0.01);

    pushProgress(5, 11, 999'999);
    EXPECT_EQ(textOf("txtLevel"), "5 PEON");
    EXPECT_EQ(textOf("txtChips"), "$ 999999");
    // The 11 points count on top of the total for the first four levels, and the bar compares the
    // sum with the total for five.
    EXPECT_DOUBLE_EQ(barShare(), double(GameData::CummulativeXP(4) + 11) / GameData::CummulativeXP(5));

    const TypedObject gift{{"GiftID", "12"},           {"Name", "Tea"},    {"Image", "tea"},
                           {"CategoryName", "Drinks"}, {"Sender", "ravi"}, {"Receiver", GUEST_ID},
                           {"GiftExchangeID", 77}};
    // The same gift is listed twice, and the counter goes by entries.
    pushAndWait("Gifts", {{"GiftsArray", TypedArray{gift, gift}}});
    EXPECT_EQ(textOf("txtMessageCount"), "2");
    saveScreen("hud");

    // One chip more than before passes the largest number shown, so the text stays at 999999 with
    // a plus sign. Level 0 has to leave the bar empty rather than give an undefined share.
    pushProgress(0, 4, 1'000'000);
    EXPECT_EQ(textOf("txtChips"), "$999999+");
    EXPECT_EQ(GameData::get().levelScroll, 0);
    EXPECT_EQ(barShare(), 0);
}

TEST_F(Hud, TheBarRunsToEachNewLevelAndFlashesFromTheSecondOn)
{
    startToLobby();
    advance(POPUP_TIME);
    const auto bar = findShown("playerInfo").cast<Sprite>()->child<MovieClip>("levelBar");
    // Both levels move the bar, but only the step to level 3 makes it flash.
    for (const int level : {2, 3}) {
        const double before = barShare();
        Global::player()->updateSpecificInfo(Player::LEVEL, level);
        // Stops in the middle of the movement. The value must differ from both the start and the
        // end, which shows that the bar runs and does not jump.
        advance(200);
        const double onTheWay = barShare();
        EXPECT_EQ(bar->isPlaying(), level == 3);

        advance(POPUP_TIME);
        EXPECT_NE(onTheWay, before);
        EXPECT_NE(onTheWay, barShare());
        // Back on its first frame, the bar has finished flashing.
        EXPECT_EQ(bar->currentFrame(), 1);
    }
}

TEST_F(Hud, FetchesTheProfileOnceEvenAfterAnEarlyAchievement)
{
    server.answerWith("cm.profiledata", "PlayerProfileData", {{"Gifts", TypedArray()}, {"Achievements", TypedArray()}});
    startToLobby();
    // This news comes before any profile was fetched. It must neither replace that fetch nor cause
    // a second one, so the count is 1 after both visits.
    pushAndWait("NewAchievement", {{"AchievementID", 9}});
    for (int visit = 0; visit < 2; ++visit) {
        // Clears the achievement's notice on the first pass and the open profile on the second,
        // since either could cover the button.
        PopupController::getInstance()->closeAllPopups();
        tapNamed("playerInfo");
        EXPECT_EQ(server.count("cm.profiledata"), 1);
    }
}

TEST_F(Hud, FetchesThePacksOnceToBuyButAlwaysForFreeChips)
{
    startToLobby();
    // The numbers are running totals: the first tap fetches, the second reuses the packs, and the
    // button for free chips fetches again.
    for (const auto& [button, fetches] : {std::pair{"buyChips_btn", 1}, {"buyChips_btn", 1}, {"Freechip_btn", 2}}) {
        tapNamed(button);
        EXPECT_EQ(server.count("cm.cpurchase"), fetches) << button;
        PopupController::getInstance()->closeAllPopups();
    }
    EXPECT_EQ(web.analyticsEvents().count("PG3Event_BuyChipsClick"), 2);
    EXPECT_EQ(web.analyticsEvents().count("PG3Event_FreeChipsClick"), 1);
}

TEST_F(Hud, ShowsTheKingOfTheDayOnlyAfterARollOver)
{
    const TypedObject king{{"FacebookID", "bot-meera"}, {"Name", "Meera"}, {"GamesWon", 1}, {"ChipsEarned", 500}};
    // The same leader fills two places, so that the list has a second row.
    const TypedObject board{{"Leaders", TypedArray{king, king}},
                            {"PlayerStandings", TypedObject{{"Rank", 8}, {"GamesWon", 0}, {"ChipsEarned", 0}}}};
    server.answerWith("cm.kingoftheday", "KingOfTheDay", board);
    startToLobby();
    // The board has arrived, but without a roll-over it must stay out of sight.
    pushAndWait("KingOfTheDay", board);
    EXPECT_FALSE(shows("Meera"));

    const auto hud = Global::get().ui->hud();
    const PointerEvent rollOver(PointerEvent::ROLL_OVER);
    // Calls the handler directly instead of moving a pointer over the HUD.
    hud->handleMouseRollOver(&rollOver);
    hud->addChild(make<HudLeaderboard>())->setPosition(20, 96);
    advance(POPUP_TIME);
    EXPECT_EQ(textOf("caption_txt"), "Game Won");
    // The rank comes from the player's own standings and not from the list of leaders.
    EXPECT_EQ(textOf("rank_txt"), "8");
    // The data holds no place, so the 2 can only come from the row's position in the list.
    EXPECT_EQ(textOf("place_txt"), "2");
    saveScreen("hud-king-of-the-day");
}

class TableFinder : public LobbyJourney {
protected:
    // Without an answer the client stays at the loading circle, where the request can be examined.
    // A test that needs an answer sets one later.
    TableFinder() { server.ignore("findroom"); }

    static QStringList chosenOptions()
    {
        QStringList chosen;
        for (const char* name : {"sr0", "sr1", "sr2", "ts0", "ts1", "ts2"}) {
            // Frame 4 is the look of a chosen option.
            if (findShown<MovieClip>(name)->currentFrame() == 4)
                chosen << name;
        }
        return chosen;
    }

    void expectRequest(const TypedArray& stakes, int length)
    {
        // Waits for the circle because the request may follow only after the table's art has
        // loaded. A failed ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(advanceUntil([] { return bool(findShown<LoadingCircle>()); }));
        ASSERT_EQ(server.count("findroom"), 1);
        EXPECT_EQ(server.last("findroom").parameters.getArray("stakeValues"), stakes);
        EXPECT_EQ(server.last("findroom").parameters.getInt("timetospend"), length);
    }
};

TEST_F(TableFinder, SendsTheChoiceOnceAndRemembersItOverARestart)
{
    startToLobby();
    tapNamed("btnPlay");
    // Without a stored choice the finder starts with the first stakes and the last length.
    EXPECT_THAT(chosenOptions(), ElementsAre("sr0", "ts2"));
    tapNamed("sr2");
    tapNamed("ts0");

    // Two taps and a close, all before the table's art has loaded.
    for (const char* button : {"playnow_btn", "playnow_btn", "close_btn"})
        ChooseTablePopup::getInstance()->getChildAt(0).cast<Sprite>()->child(button)->dispatchEvent(
            PointerEvent(PointerEvent::TAP));
    // The stakes belong to "sr2" and the length of 2 to "ts0", so the choice made by the taps was
    // sent. The count in the helper shows that the second tap sent nothing.
    expectRequest({40000, 50000, 100000}, 2);
    EXPECT_EQ(openPopups(), 1);

    restartToLobby();
    tapNamed("btnPlay");
    EXPECT_THAT(chosenOptions(), ElementsAre("sr2", "ts0"));
    EXPECT_EQ(LocalStorage::getInstance()->localuserprofile()._logInCount, 1);
}

TEST_F(TableFinder, FallsBackWhenTheStoredChoiceIsNoOption)
{
    startToLobby();
    // Options run from 0 to 2, so 7 lies above the range and -1 below it.
    ChooseTablePopup::updateLastTableSlected(7, -1);
    tapNamed("btnPlay");
    EXPECT_THAT(chosenOptions(), ElementsAre());
    tapNamed("playnow_btn");
    // With no option marked, the request still carries usable stakes and a length of 0.
    expectRequest({250, 500}, 0);
}

TEST_F(TableFinder, ARefusalLeavesAUsableLobby)
{
    startToLobby();
    const std::pair<const char*, int> refusals[] = {{"Error", GeneralPopup::NOTICE},
                                                    {"InsufficientChips", GeneralPopup::OUT_OF_CHIPS},
                                                    {"BuyChips", GeneralPopup::INSUFFICIENT_BALANCE},
                                                    {"RoomFull", GeneralPopup::NOTICE},
                                                    {"RoomStatus", GeneralPopup::NOTICE}};
    for (const auto& [answer, kind] : refusals) {
        SCOPED_TRACE(answer);
        // Replaces the previous answer, so that one running lobby meets all five refusals in turn.
        server.answerWith("findroom", answer, {{"IsFull", true}});
        tapNamed("btnPlay");
        tapNamed("playnow_btn");
        advance(POPUP_TIME);
        ASSERT_EQ(generalKind(), kind);
        tapNamed("x_btn");
        // The finder and the loading circle must be gone as well, or the next pass could not start
        // from the lobby.
        ASSERT_EQ(openPopups(), 0);
    }
}

TEST_F(LobbyJourney, TheDemoTakesTwentyFiveChips)
{
    server.ignore("DemoPlay");
    server.ignore("cm.cpurchase");
    // One chip short: the notice opens instead of the demo, and its OK button fetches the chip
    // packs.
    server.editPlayer(GUEST_ID, [](auto& player) { player.chips = 24; });
    startToLobby();
    tapNamed("demo_btn");
    advance(POPUP_TIME);
    EXPECT_EQ(generalKind(), GeneralPopup::INSUFFICIENT_BALANCE);
    EXPECT_EQ(server.count("DemoPlay"), 0);
    tapNamed("ok_btn");
    EXPECT_EQ(server.count("cm.cpurchase"), 1);

    server.editPlayer(GUEST_ID, [](auto& player) { player.chips = 25; });
    restartToLobby();
    tapNamed("demo_btn");
    advance(POPUP_TIME);
    // 25 chips are enough to start, and the request asks for 250.
    EXPECT_EQ(server.last("DemoPlay").parameters.getInt("Chips"), 250);

    // The finder asks for the same bundle, whose report must not start another demo.
    GameData::get().isPlayDemo = false;
    server.ignore("findroom");
    tapNamed("btnPlay");
    tapNamed("playnow_btn");
    // The first attempt sent none and the second sent one, so a total of 1 means that the finder
    // added no demo.
    EXPECT_EQ(server.count("DemoPlay"), 1);
}

TEST_F(LobbyJourney, NoticesOfTheStartUpWaitForTheLobby)
{
    // The client asks for its gift inbox during the start, so both notices arrive before the lobby
    // is up and have to be kept until then.
    server.intercept("cm.giftinbox", [this](const server::Request&) {
        server.push("SystemMessage", {{"Title", "Notice"}, {"Message", "Back soon"}});
        server.push("InsufficientChips");
    });
    startToLobby({.language = "hn"});
    advance(POPUP_TIME);
    // The notice about chips was pushed second but is shown first; closing it brings up the other
    // one. Its text follows the chosen language, while the system message is shown as the server
    // wrote it.
    EXPECT_EQ(textOf("message_txt"), localised("messages.e_RAN_OUT_OF_CHIPS"));
    tapNamed("x_btn");
    advance(POPUP_TIME);
    EXPECT_EQ(textOf("message_txt"), "Back soon");
}

TEST_F(LobbyJourney, TheInvitationBonusCountsWholeInvitations)
{
    startToLobby();
    // "Chips" is the new balance, which the HUD shows, and "Bonus" is the amount that the message
    // names.
    pushAndWait("InviteBonus", {{"Chips", 900}, {"Bonus", 250}});
    EXPECT_EQ(textOf("message_txt"), "You got 250 chips for inviting your friends. You get 2000 more when they join!");
    EXPECT_EQ(textOf("txtChips"), "$ 900");
}

TEST_F(LobbyJourney, RewardsAreSharedOnTheWall)
{
    // The ninth day in a row still reads as 5 in the shared text, so longer rows are reported as
    // five.
    returnOnDay(SOCIAL_ID, 9);
    startToLobby({.login = Login::Social});
    const auto share = [this](const QString& button, const QString& message) {
        // The long wait covers a reward that has to queue behind another popup.
        advance(2 * POPUP_TIME);
        tapNamed(button);
        advance(POPUP_TIME);
        EXPECT_TRUE(shows(Global::player()->FacebookName() + message)) << visibleTexts().join('|').toStdString();
        // Confirms the wall's dialog so that it does not cover the next reward.
        tapNamed("dialog_confirm_btn");
    };
    share("shareFrndsBtn", " has just collected 1000 for playing Kardelo 5 in a row");
    pushLevelUp(2);
    share("share_btn", " has just reached level 2 in  Kardelo. Join the action now!");
    server.push("NewAchievement", {{"AchievementID", 10}});
    share("share_btn", " has just unlocked Double win");
    EXPECT_EQ(openPopups(), 0);
}

TEST_F(LobbyJourney, TheWelcomeBonusIsSharedOnTheWall)
{
    startToLobby({.login = Login::Social, .isNewPlayer = true});
    advance(POPUP_TIME);
    tapNamed("shareBtn");
    advance(POPUP_TIME);
    EXPECT_TRUE(shows(Global::player()->FacebookName() + " has just collected $10000 chips for joining Kardelo."));
    // The dialog on the wall is still open here, but it is not one of the controller's popups.
    EXPECT_EQ(openPopups(), 0);
}

TEST_F(LobbyJourney, TheCrossProceedsOnlyWhenThereIsNoTableToStayAt)
{
    startToLobby();
    int calls = 0;
    const Callback<> count{this, [&] { ++calls; }};
    const auto callsAfter = [&](const Ref<GeneralPopup>& popup, const char* button) {
        // Starts from zero for each popup, so the result counts the calls of this one alone.
        calls = 0;
        PopupController::getInstance()->add(popup, true);
        tapNamed(button);
        EXPECT_EQ(openPopups(), 0);
        return calls;
    };
    const auto with = [&](const char* key) {
        return GeneralPopup::withMessage(GeneralPopup::BACK_TO_LOBBY, localised(key), count);
    };
    EXPECT_EQ(callsAfter(with("messages.e_OPPONENT_LEFT_GAME"), "ok_btn"), 1);
    // After an opponent has left, the player may stay at the table, so the cross only closes the
    // popup. The kind is the same in all four cases, so the message makes the difference.
    EXPECT_EQ(callsAfter(with("messages.e_OPPONENT_LEFT_GAME"), "x_btn"), 0);
    EXPECT_EQ(callsAfter(with("messages.e_DEFAULT_WIN"), "x_btn"), 1);
    EXPECT_EQ(callsAfter(with("messages.e_REDIRECT_TO_LOBBY"), "x_btn"), 1);

    const auto kickOut = make<GeneralPopup>();
    kickOut->playerKickOut(GeneralPopup::NOTICE, "Not shown", count);
    // A player who was removed has no table left, so the cross must proceed even though the kind
    // is a plain notice.
    EXPECT_EQ(callsAfter(kickOut, "x_btn"), 1);
}

TEST_F(LobbyJourney, TheGiftStoresModeDependsOnTheCompanyAtTheTable)
{
    startToLobby();
    GameData& data = GameData::get();
    // Without a game there is no seat and hence no mode. The controls opened next must then leave
    // the lobby as it is, including the inbox, which is empty.
    EXPECT_EQ(HudRoutes::seatGiftMode(), std::nullopt);
    for (const char* control : {"sendGift_ingame", "winner_btn", "btnInbox", ""})
        HudRoutes::open(control);
    advance(POPUP_TIME);
    EXPECT_EQ(openPopups(), 0);

    // Expected modes by the number of players. With two, the lobby's route still gives the store
    // for oneself, while the own seat already offers the whole table; from three on both do.
    const struct {
        int players;
        GiftMode fromLobby, toSelf, toOther;
    } cases[] = {{1, GIFT_SELF, GIFT_SELF, GIFT_PLAYER},
                 {2, GIFT_SELF, GIFT_ALL, GIFT_PLAYER_AND_ALL},
                 {3, GIFT_ALL, GIFT_ALL, GIFT_PLAYER_AND_ALL}};
    // A bare room and the flag stand in for a real table, which keeps the number of players free
    // to choose.
    data.room = make<room::Room>();
    data.isInGame = true;
    for (const auto& each : cases) {
        data.room->userCount = each.players;
        EXPECT_EQ(HudRoutes::lobbyGiftMode(), each.fromLobby);
        // The receiver decides the mode at a seat: the player's own id means a gift from the own
        // seat, any other id a gift to that player.
        data.receiverGiftFBID = GUEST_ID;
        EXPECT_EQ(HudRoutes::seatGiftMode(), each.toSelf);
        data.receiverGiftFBID = "ravi";
        EXPECT_EQ(HudRoutes::seatGiftMode(), each.toOther);
    }
    // The room still counts three players, which would give GIFT_ALL, so the result shows that
    // watching overrides the number.
    data.isSpectator = true;
    EXPECT_EQ(HudRoutes::lobbyGiftMode(), GIFT_SELF);
}

TEST_F(LobbyJourney, AnotherPlayersExperienceHasAShareAtEveryLevel)
{
    startToLobby();
    const auto profileAt = [](int level) {
        return PlayerDataHandler::profileOf(PlayerInfoStatsEvent(level, 700, 0, 0, 0, 9, 0, {}, "ravi", "Ravi"));
    };
    // 9 of the 18 points for level 1 are a share of one half.
    EXPECT_EQ(profileAt(1).experienceText, "9/18");
    EXPECT_EQ(profileAt(1).totalShare, 0.5);
    // Level 0 has to give plain zeros for both shares, so that the bars get a usable number.
    EXPECT_EQ(profileAt(0).totalShare, 0);
    EXPECT_EQ(profileAt(0).levelShare, 0);
}

} // namespace

} // namespace kardelo
