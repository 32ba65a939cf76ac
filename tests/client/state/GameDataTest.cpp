/*
 * Checks the rules in GameData and its records: experience per level, titles, achievements, gifts,
 * picture addresses and rewarded actions. Most are lookups with a fixed range, so the tests use
 * values just inside and just outside it. Titles and the analytics key also depend on shared
 * state, which the tests set before they ask.
 */
#include "client/rummy/data/GameData.h"
#include "client/rummy/data/UserAction.h"
#include "client/state/StateTest.h"

#include <climits>

namespace kardelo {

using GameDataTest = StateTest;
using testing::ElementsAre;
using testing::Field;

TEST_F(GameDataTest, TheExperienceCurveBendsAtEachBandAndIsFlatAboveTheTop)
{
    // The step per level is 18 up to level 5, 36 up to 25, 75 up to 40 and 150 up to 50. For
    // example, level 6 gives 90 + 36 = 126 and level 26 gives 810 + 75 = 885. Outside 1 to 50 the
    // increment is 0.
    const std::pair<int, int> increments[] = {{-1, 0},   {0, 0},     {1, 18},    {5, 90},    {6, 126}, {25, 810},
                                              {26, 885}, {40, 1935}, {41, 2085}, {50, 3435}, {51, 0}};
    for (const auto& [n, increment] : increments)
        EXPECT_EQ(GameData::GetXPIncrementVal(n), increment) << n;

    // A span is the one before it plus the increment of the level before: level 3 needs 36 + 36 =
    // 72. Level 51 still grows by the increment of level 50, and from there the span stays the
    // same.
    const std::pair<int, int> spans[] = {{0, 0}, {1, 18}, {2, 36}, {3, 72}, {6, 288}};
    for (const auto& [level, span] : spans)
        EXPECT_EQ(GameData::GatherXP(level), span) << level;
    EXPECT_EQ(GameData::GatherXP(51), GameData::GatherXP(50) + 3435);
    EXPECT_EQ(GameData::GatherXP(INT_MAX), GameData::GatherXP(51));

    EXPECT_EQ(GameData::CummulativeXP(-1), 0);
    // The total sums the spans: 18 + 36 + 72 = 126.
    EXPECT_EQ(GameData::CummulativeXP(3), 126);
    // At INT_MAX the total is far beyond a 32-bit int, yet neighbouring totals must still differ
    // by exactly one span.
    for (const int level : {1, 50, 51, 52, INT_MAX})
        EXPECT_EQ(GameData::CummulativeXP(level) - GameData::CummulativeXP(level - 1), GameData::GatherXP(level))
            << level;
    // The result is a share of the level's span: 9 of 18.
    EXPECT_EQ(GameData::GetMaxExperienceForLevel(1, 9), 0.5);
}

TEST_F(GameDataTest, TitlesFollowTheGenderOfTheSignedInPlayer)
{
    const struct {
        int level;
        const char* gender;
        const char* title;
    } cases[] = {
        {-3, "male", ""},          {0, "female", ""},       {1, "female", "ROOKIE"}, {16, "male", "KNIGHT"},
        {17, "female", "BARONET"}, {17, "Female", "BARON"}, {20, "", "BARON"},       {49, "female", "EMPRESS"},
        {50, "female", "LEGEND"},  {51, "male", ""},
    };
    for (const auto& [level, gender, title] : cases) {
        signIn("7", gender);
        EXPECT_EQ(GameData::getLevelsName(level), title) << level << ' ' << gender;
    }
}

TEST_F(GameDataTest, DescribesEveryAchievementAndNoOther)
{
    const AchievementUnlockInfo win = GameData::describeAchievement(9, "Asha");
    EXPECT_EQ(win.AachievementMsg,
              "Asha has just unlocked Winner winner chicken dinner by winning one game in Kardelo.");
    EXPECT_EQ(win.Heading, "Winner winner chicken dinner");
    EXPECT_EQ(win.AchievementIconPath, "9.png");
    EXPECT_EQ(GameData::describeAchievement(27, "Asha").AachievementMsg,
              "Asha has just unlocked Grand Master Status in Kardelo.");
    // The IDs run from 1 to 27, and either neighbour throws instead of giving an empty text.
    EXPECT_THROW(GameData::describeAchievement(0, "Asha"), Error);
    EXPECT_THROW(GameData::describeAchievement(28, "Asha"), Error);
}

TEST_F(GameDataTest, RemovesOnlyAGiftThatIsInTheInbox)
{
    GameData& data = GameData::get();
    data.receivedGiftList = {{.GiftID = "a"}, {.GiftID = "b"}, {.GiftID = "c"}};
    // With three gifts, 3 is one past the end. It and -1 are ignored, and 1 removes "b".
    for (const int index : {3, -1, 1})
        data.removeGiftFromList(index);
    EXPECT_THAT(data.receivedGiftList,
                ElementsAre(Field(&GiftItemInfo::GiftID, "a"), Field(&GiftItemInfo::GiftID, "c")));
}

TEST_F(GameDataTest, TheAnalyticsKeyFallsBackToTheSetting)
{
    Configuration::set("analytics/key", "from the settings");
    EXPECT_EQ(GameData::KontagentApiKey(), "from the settings");
    // An empty variable counts as absent, so the setting still applies.
    OrvaneGlobal::get().flashVars.set("kontagent_id", "");
    EXPECT_EQ(GameData::KontagentApiKey(), "from the settings");
    OrvaneGlobal::get().flashVars.set("kontagent_id", "from the server");
    EXPECT_EQ(GameData::KontagentApiKey(), "from the server");
}

TEST_F(GameDataTest, PictureAddressesLowerTheCategoryButNotTheImage)
{
    const GiftItemInfo sent{.ImageName = "Beer1", .GiftCategory = "Drinks"};
    const GiftShopItemInfo offered{.ImageName = "Beer1", .CategoryName = "Drinks"};
    EXPECT_EQ(sent.GiftImageURL(), "https://files.example/gifts/drinks/Beer1.png");
    // The two records name their category field differently but must lead to the same picture.
    EXPECT_EQ(offered.GiftImageURL(), sent.GiftImageURL());
    EXPECT_EQ(FriendInfo{"42"}.ProfileImageURL(), "https://graph.example/42/picture");
}

TEST_F(GameDataTest, FindsTheFirstRewardedActionOfAnId)
{
    const auto actions = UserAction::getInstance();
    EXPECT_FALSE(actions->getUIActionByID(UserAction::REFILL));
    // The list isn't sorted by ID, and 6 occurs twice; the first of the two, with 250 chips, is
    // the one found.
    actions->setUSerActionList(
        {{.ActionID = 8, .Chips = 1000}, {.ActionID = 6, .Chips = 250}, {.ActionID = 6, .Chips = 1}});
    EXPECT_EQ(actions->getUIActionByID(UserAction::REFILL).value().Chips, 250);
    EXPECT_EQ(actions->getUIActionByID(UserAction::INVITE_REQ).value().Chips, 1000);
    EXPECT_FALSE(actions->getUIActionByID(UserAction::INVITE_JOIN));
}

} // namespace kardelo
