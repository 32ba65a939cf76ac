/*
 * Checks how a Player takes updates by key, keeps its balances from going below zero, and tells
 * the signed-in guest from other people. updateInfo fills several fields at once,
 * updateSpecificInfo then changes them by key, and getters and toString show the result. Picture
 * and id also depend on shared state, which the last test sets up itself.
 */
#include "client/Global.h"
#include "client/rummy/classes/LocalStorage.h"
#include "client/rummy/core/utils/Const.h"
#include "client/rummy/data/GameData.h"
#include "client/state/StateTest.h"

namespace kardelo {

using PlayerTest = StateTest;

TEST_F(PlayerTest, EachKeyChangesItsOwnField)
{
    // The %2 in the name must come out untouched, which it could not if toString put in the name
    // first and later values with further QString::arg calls.
    Player player("7", "Asha %2", "female");
    player.updateInfo(3, "old", "old.png", 1, 1, 1, 1);
    player.InventoryGifts() = {"1", "2"};
    player.TotalAchievements() = {1};
    EXPECT_EQ(player.InGameSeatNumber(), -1);

    // The chips need more than 32 bits, and the keys 0 and 10 carry a 99 that must show up nowhere
    // in the text below.
    const std::pair<int, Value> updates[] = {
        {Player::CHIPS, 5'000'000'000},
        {Player::GIFT_ID, "12"},
        {Player::GIFT_PATH, "tea.png"},
        {Player::SEAT_NUM_IN_GAME, 2},
        {Player::LEVEL, 4},
        {Player::EXPERIENCE, 60},
        {Player::GOLD, 9},
        {Player::INVENTORY, 7},
        {Player::ACHIEVEMENT, Value::list({9, 10})},
        {0, 99},
        {10, 99},
    };
    for (const auto& [key, value] : updates)
        player.updateSpecificInfo(key, value);

    EXPECT_EQ(player.InGameSeatNumber(), 2);
    EXPECT_EQ(player.toString(),
              "FacebookID: 7, FirstName: Asha %2, Gender: female, Rank: 3,\n"
              "Inventory Gifts:\n7\nAchievements:\n9,10\n"
              "CurrentGift: 12, GiftPath: tea.png, GoldBars: 9, Level: 4, Experience: 60, Chips: 5000000000");
}

TEST_F(PlayerTest, ChipsAndGoldStopAtZero)
{
    Player player("7", "Asha");
    player.updateInfo(0, "", "", 5, 1, 0, 100);
    // 100 - 250 and 5 - 6 are negative, so the balances must read 0 and not -150 and -1.
    player.updateSpecificInfo(Player::CHIPS, player.Chips() - 250);
    player.updateSpecificInfo(Player::GOLD, player.GoldBars() - 6);
    EXPECT_EQ(player.Chips(), 0);
    EXPECT_EQ(player.GoldBars(), 0);

    player.updateInfo(0, "", "", -1, 1, 0, -1);
    EXPECT_EQ(player.Chips(), 0);
    EXPECT_EQ(player.GoldBars(), 0);
}

TEST_F(PlayerTest, TheGuestOfThisDeviceHasItsOwnPictureAndId)
{
    LocalStorage::getInstance()->setLocaluserprofile({._loggedInID = "guest"});
    GameData::get().playerProfileLink = "https://files.example/guest.png";
    const Player other("42", "Dev");
    EXPECT_EQ(Player("guest", "Asha").ProfilePic(), "https://files.example/guest.png");
    EXPECT_EQ(other.ProfilePic(), "https://graph.example/42/picture");

    EXPECT_EQ(other.id(), "42");
    // The login option is looked at when id() is called: the same const player answers 42 before
    // this line and guest after it.
    Global::get().loginOption = Const::ANDROID_LOGIN_OPTION;
    EXPECT_EQ(other.id(), "guest");
    EXPECT_EQ(other.FacebookID(), "42");
}

} // namespace kardelo
