/*
 * Turns the name of a clicked control into a popup. The name is looked up in one constant table,
 * whose functions gather what the popup needs from `GameData` and the player, build it and hand it
 * to the popup controller. The gift store is shared by several controls that differ only in the
 * mode they pass, and two of those modes depend on who is at the table when the click is handled.
 */
#include "client/rummy/controllers/HudRoutes.h"

#include "client/Global.h"
#include "client/common/controllers/PopupController.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/popups/Howtoplay.h"
#include "client/rummy/ui/popups/LeaderBoardPopup.h"
#include "client/rummy/ui/popups/SettingsPopup.h"
#include "client/rummy/ui/popups/buypopups/BuyChips.h"
#include "client/rummy/ui/popups/buypopups/FreeChipsPopup.h"
#include "client/rummy/ui/popups/gifts/GiftMain.h"
#include "client/rummy/ui/popups/inbox/InboxPopup.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/room/Room.h"

namespace kardelo {

namespace {

void showAtOnce(const Ref<Popup>& popup)
{
    PopupController::getInstance()->add(popup, true);
}

void openInbox()
{
    // With no gifts received the click does nothing, so an empty inbox is never shown from here.
    if (!GameData::get().receivedGiftList.empty())
        showAtOnce(make<InboxPopup>());
}

void openProfile()
{
    Global::get().ui->showGiftAchievementsPopup(Global::player()->TotalAchievements(), HudRoutes::ownProfile(),
                                                HudRoutes::ownGifts());
}

void openGiftStore(GiftMode mode)
{
    showAtOnce(make<GiftMain>(GameData::get().giftShopList, mode));
}

void openGiftStoreForSeat()
{
    // Without a mode there is no table to send gifts at, and the store stays closed.
    if (const auto mode = HudRoutes::seatGiftMode())
        openGiftStore(*mode);
}

void openBuyChips()
{
    showAtOnce(make<BuyChips>());
    KontagentManager::playerEvent("PG3Event_BuyChipsClick");
}

void openFreeChips()
{
    showAtOnce(make<FreeChipsPopup>());
    KontagentManager::playerEvent("PG3Event_FreeChipsClick");
}

void openSettings()
{
    showAtOnce(make<SettingsPopup>());
}

void openHowToPlay()
{
    PopupController::getInstance()->add(make<Howtoplay>());
}

void openKingOfTheDay()
{
    showAtOnce(make<LeaderBoardPopup>());
}

void openQuickRummy()
{
    const auto popup = make<GeneralPopup>();
    popup->ShowPopup(GeneralPopup::QUICK_RUMMY, {});
    showAtOnce(popup);
}

// The action is a plain function pointer, which lets the table be constexpr. A lambda used as a
// route must therefore capture nothing and read its state when it is called.
struct Route {
    const char* control;
    void (*open)();
};

// "winner_btn" has no route: the contest board needs the list of leaders, which only the server's event brings.
constexpr Route ROUTES[] = {
    {"btnInbox", openInbox},
    {"playerInfo", openProfile},
    {"btnGift", [] { openGiftStore(HudRoutes::lobbyGiftMode()); }},
    {"sendGift_btn", [] { openGiftStore(GIFT_PLAYER); }},
    {"sendGift_ingame", openGiftStoreForSeat},
    {"buyChips_btn", openBuyChips},
    {"Freechip_btn", openFreeChips},
    {"btnSettings", openSettings},

    // No control sends these at present.
    {"gifts", [] { openGiftStore(GameData::get().isInGame ? GIFT_ALL : GIFT_SELF); }},
    {"btnInvite", [] { openGiftStore(INVITE_FRIEND); }},
    {"sendGift", [] { openGiftStore(GIFT_PLAYER); }},
    {"kingOfTheDay_btn", openKingOfTheDay},
    {"quickRummy_btn", openQuickRummy},
    {"howToPlay_btn", openHowToPlay},
};

} // namespace

void HudRoutes::open(const QString& control)
{
    // The match is exact and case-sensitive, and the first entry wins, so a second entry with the
    // same name would never be reached.
    const auto route = std::ranges::find_if(ROUTES, [&](const Route& each) { return control == each.control; });
    if (route != std::end(ROUTES))
        route->open();
}

GiftMode HudRoutes::lobbyGiftMode()
{
    const GameData& data = GameData::get();
    // The room is tested last but must be tested: the next line reads its user count only when
    // this is true. Three seated users give GIFT_ALL, while two give GIFT_SELF, as does watching.
    const bool isSeated = data.isInGame && !data.isSpectator && data.room;
    return isSeated && data.room->userCount > 2 ? GIFT_ALL : GIFT_SELF;
}

std::optional<GiftMode> HudRoutes::seatGiftMode()
{
    // The shop may arrive when the player has left the table.
    const GameData& data = GameData::get();
    if (!data.room)
        return std::nullopt;

    // The player counts as one of the users, so two means one other person. With two users, the
    // player's own seat gives GIFT_ALL and another's seat GIFT_PLAYER_AND_ALL; with one, they give
    // GIFT_SELF and GIFT_PLAYER.
    const bool hasCompany = data.room->userCount >= 2;
    if (data.receiverGiftFBID == Global::player()->FacebookID())
        return hasCompany ? GIFT_ALL : GIFT_SELF;
    return hasCompany ? GIFT_PLAYER_AND_ALL : GIFT_PLAYER;
}

ProfileInfo HudRoutes::ownProfile()
{
    // Name, chips, level and rank come from the player, but the progress within the level and the
    // picture are read from `GameData`, so both must be up to date before the popup opens.
    const GameData& data = GameData::get();
    const Ref<Player> player = Global::player();
    return {.name = player->FacebookName(),
            .chips = chipsText(player->Chips()),
            .level = player->Level(),
            .levelTitle = GameData::getLevelsName(player->Level()),
            .experienceText = data.expPrecent,
            .levelShare = data.levelScroll,
            .pictureUrl = data.playerProfileLink,
            .rank = player->Rank()};
}

std::vector<ProfileGift> HudRoutes::ownGifts()
{
    std::vector<ProfileGift> gifts;
    for (const GiftInfo& gift : GameData::get().giftInventoryList) {
        // The lower-case form serves both the picture's path and the record, so the two cannot
        // differ in case.
        const QString category = gift.CategoryName.toLower();
        // The index is taken before the record is added and so counts from 0: the first gift gets
        // 0, the second 1, in the order of the inventory.
        gifts.push_back({.name = gift.RealName,
                         .countText = "Total Gift: " + QString::number(gift.Count),
                         .pictureUrl = GameData::getGiftPath(gift.ImageName, category),
                         .giftId = gift.GiftID,
                         .category = category,
                         .imageName = gift.ImageName,
                         .index = int(gifts.size())});
    }
    return gifts;
}

} // namespace kardelo
