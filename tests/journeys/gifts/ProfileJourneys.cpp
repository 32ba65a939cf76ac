/*
 * Opens the player's own profile and those of others, and checks which achievement slots are lit,
 * what the texts say and what using a gift tells the server. Achievements are placed on the server
 * first and reach the client when it fetches the profile, or earlier through a pushed notice. The
 * slots are found as the siblings of slot "1", and a slot that is fully opaque counts as achieved.
 */
#include "client/rummy/controllers/RummyController.h"
#include "client/rummy/ui/popups/giftachievements/GiftAchievementsPopup.h"
#include "client/rummy/ui/popups/giftachievements/PlayerGiftAchievementsPopup.h"
#include "client/rummy/ui/popups/giftachievements/ProfileSlots.h"
#include "client/utils/ImageLoader.h"
#include "journeys/gifts/GiftJourney.h"

namespace kardelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProfileJourney : public GiftJourney {
protected:
    /// The ids of the achievements whose slots pass a test.
    static QStringList slotsThat(const std::function<bool(const ProfileSlot&)>& passes)
    {
        QStringList ids;
        for (const auto& object : findShown("1")->parent()->children()) {
            if (passes(*object.cast<ProfileSlot>()))
                ids << object->name();
        }
        return ids;
    }
    static QStringList achieved()
    {
        return slotsThat([](const ProfileSlot& slot) { return slot.alpha() == 1; });
    }
};

TEST_F(ProfileJourney, AnEarlyAchievementDoesNotHideTheOlderOnesOrTheGifts)
{
    own({"kite", "cake"}, {1, 5, 27});
    startToLobby();
    // The notice arrives before the profile has been fetched. It must not pass for the complete
    // list, or 1 and 5 and the gifts would be missing.
    server.players().addAchievement(GUEST_ID, 9);
    server.push("NewAchievement", {{"AchievementID", 9}});
    advance(1000);
    tapNamed("close_btn");

    tapNamed("playerInfo");
    // 27 has no slot here, and the count below leaves it out too.
    EXPECT_THAT(achieved(), ElementsAre("1", "5", "9"));
    EXPECT_EQ(textOf("infoTxt"), "Achievements unlocked: 3");
    tapNamed("tabG");
    EXPECT_EQ(textOf("infoTxt"), "Gifts you own: 2");

    tap(QPointF(10, 600));
    tapNamed("playerInfo");
    // The second opening uses what the first one fetched.
    EXPECT_EQ(server.count("cm.profiledata"), 1);
}

TEST_F(ProfileJourney, DetailsShowInTwoColoursForThreeSecondsAfterTheLatestTap)
{
    startToLobby();
    tapNamed("playerInfo");
    tapNamed("2");
    advance(2000);
    tapNamed("4");
    // This is 4999 ms after the first tap and 2999 ms after the second, so the details are still
    // up only if the second tap restarted the time.
    advance(2999);

    const auto details = findShown<TextField>("achievement_label");
    ASSERT_TRUE(details);
    EXPECT_EQ(details->text(), "Little Santa\nSend a gift.");
    // "Little Santa" fills positions 0 to 11 and the line break is 12. Position 11 is therefore
    // the end of the title and 13 the start of the description.
    EXPECT_EQ(details->getTextFormat(11).color, 0xFFFFFFu);
    EXPECT_EQ(details->getTextFormat(13).color, 0xE5B888u);
    EXPECT_THAT(slotsThat(&ProfileSlot::selected), ElementsAre("4"));

    // Completes the three seconds; the text and the mark on the slot go together.
    advance(1);
    EXPECT_FALSE(isShown(details));
    EXPECT_THAT(slotsThat(&ProfileSlot::selected), IsEmpty());
}

TEST_F(ProfileJourney, UsingAGiftTellsTheServerOnlyAtATable)
{
    own({"kite", "cake"});
    startToLobby();
    const auto use = [this](const QString& name) {
        tapNamed("tabG");
        // The button stays disabled until a gift is picked.
        EXPECT_FALSE(findShown("btnStore")->mouseEnabled());
        tapText(name);
        tapNamed("btnStore");
        EXPECT_FALSE(findShown<GiftAchievementsPopup>());
    };

    tapNamed("playerInfo");
    use("Kite");
    // In the lobby the choice is kept on the client, and it shows once the player sits down.
    EXPECT_THAT(server.received("cm.giftupdate"), IsEmpty());
    sitDownWithBots(2);
    EXPECT_TRUE(seat(0)->PlayerInformation()->GiftPath().endsWith("/gifts/toys/kite.png"));

    RummyController::raiseHudEvent("playerInfo");
    use("Cake");
    EXPECT_EQ(
        server.last("cm.giftupdate").parameters,
        (TypedObject{{"Receiver", GUEST_ID}, {"GiftID", "cake"}, {"CategoryName", "snacks"}, {"GiftName", "cake"}}));
    EXPECT_EQ(giftAtSeat(0), "cake");
}

TEST_F(ProfileJourney, AnotherPlayersProfileOpensFromTheirSeat)
{
    startToLobby();
    sitDownWithBots(2);
    for (const int id : {1, 5, 27})
        server.players().addAchievement(seat(1)->fbID, id);
    // Level 1 needs 18 points, so 9 fill half of the bar.
    server.editPlayer(seat(1)->fbID, [](auto& bot) {
        bot.level = 1;
        bot.experience = 9;
    });

    openProfileAtSeat(1);
    EXPECT_EQ(textOf("PlayerName"), seat(1)->shownName());
    EXPECT_EQ(textOf("leveltNametxt"), "1 ROOKIE");
    EXPECT_EQ(findShown("LevelSchroll")->scaleX(), 0.5);
    // The count here includes 27, although only 1 and 5 have slots that light up.
    EXPECT_EQ(textOf("achievementCountTxt"), "Unlocked: 3");
    EXPECT_THAT(achieved(), ElementsAre("1", "5"));
    tapNamed("closeButton");
    EXPECT_FALSE(findShown<PlayerGiftAchievementsPopup>());
}

TEST_F(ProfileJourney, EveryAchievementHasABadgeWhereItsPostLooksForIt)
{
    startToLobby();
    // Achievement ids start at 1, so the last one equals the size of the list.
    for (int id = 1; id <= GameData::AchievementNameList.size(); ++id) {
        const QString address = Global::basePHPURL() + '/' + GameData::describeAchievement(id, {}).AchievementIconPath;
        const auto badge = make<ImageLoader>(50, 50, address);
        settle();
        EXPECT_EQ(badge->numChildren(), 1) << address;
    }
}

} // namespace
} // namespace kardelo
