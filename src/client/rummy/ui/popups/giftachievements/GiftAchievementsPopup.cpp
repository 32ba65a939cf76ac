/*
 * Builds the slots of both tabs once and afterwards only swaps which of the two scroll panes hangs
 * in the list container. The constructor makes both panes and connects the taps before it opens
 * the achievements tab, since showTab needs the panes and the achieved count. A tap on an
 * achievement shows its details for a limited time. A tap on a gift picks it and enables the store
 * button, which then gives the player that gift, refreshes the HUD and closes the popup.
 */
#include "client/rummy/ui/popups/giftachievements/GiftAchievementsPopup.h"

#include "client/Global.h"
#include "client/common/utils/UIUtils.h"
#include "client/generic/ui/GestureScrollPane.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/GiftRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/platform/PlatformDetails.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/popups/giftachievements/ProfileSlots.h"
#include "client/rummy/ui/screens/lobby/BaseHUD.h"
#include "client/rummy/ui/utils/Widgets.h"

namespace kardelo {

namespace {

using AchievementSlot = GiftAchievementsPopupAchivSlot;

constexpr double TOP = 145;
constexpr double SCALE = 1.1;
constexpr SlotGrid GIFT_GRID{.left = 1.85, .columnPitch = 70.3, .area = {230, 149.6}, .scale = 1.5};
constexpr SlotGrid ACHIEVEMENT_GRID{.left = 3, .columnPitch = 75, .area = {230, 149}, .scale = 1.5};
constexpr std::size_t SLOTS_IN_VIEW = 6;

constexpr auto COLOR_CHANGE = "||";
constexpr Color DETAILS_FIRST_COLOR = 0xFFFFFF;
constexpr Color DETAILS_SECOND_COLOR = 0xE5B888;

/// Any index that no slot has clears the highlight.
void highlightOnly(const std::vector<Ref<ProfileSlot>>& slots, int index)
{
    for (int i = 0; i < std::ssize(slots); ++i)
        slots[i]->setSelected(i == index);
}

// The mark in the translated text is not shown; it tells where the second colour begins. "Win||10
// games" has it at 3, so the field reads "Win10 games" with the second colour from index 3 on. The
// position must be found before the marks are removed. Without a mark the whole text keeps the
// first colour.
void writeDetails(const Ref<TextField>& field, int id)
{
    QString text = AchievementSlot::label("achievement_details", id);
    const int colorChange = int(text.indexOf(COLOR_CHANGE));
    showText(field, text.remove(COLOR_CHANGE));
    field->setTextFormat({.color = DETAILS_FIRST_COLOR});
    if (colorChange >= 0)
        field->setTextFormat({.color = DETAILS_SECOND_COLOR}, colorChange, field->length());
}

} // namespace

GiftAchievementsPopup::GiftAchievementsPopup(const std::vector<int>& achievedIds, const ProfileInfo&,
                                             std::vector<ProfileGift> gifts)
    : CloseByTapPopup(bundled(RummyAssets::MY_PROFILE_POPUP)), _gifts(std::move(gifts))
{
    makeGiftPane();
    makeAchievementPane(achievedIds);

    onTap("tabA", this, [this] { showTab(TYPE_ACHIEVEMENT); });
    onTap("tabG", this, [this] { showTab(TYPE_GIFT); });
    onTap("btnStore", this, &GiftAchievementsPopup::onUse);
    onTap("closeButton", this, &GiftAchievementsPopup::close);
    _display->child("btnShare")->setVisible(false);
    // The button stays grey until onGiftTap has filled _pickedGift, which onUse reads.
    greyOut(_display->child("btnStore"));

    localise("title_txt", "profile_title");
    localise("tabA.achievements_tab_label", "achievements_tab_label");
    localise("tabG.gift_inventory_tab_label", "gift_inventory_tab_label");
    localise("btnStore", "use_gift_btn");
    localise("noGifts", "gift_inventory_empty");
    showTab(TYPE_ACHIEVEMENT);

    // Only the height is settled here: at a minimum scale of 2 the popup sits at 145 * 2 = 290.
    // The horizontal place is left to centerAcrossWhenShown.
    setPosition(0, TOP * PlatformDetails::getInstance()->minimumScale());
    setScale(SCALE);
    centerAcrossWhenShown();
}

void GiftAchievementsPopup::makeGiftPane()
{
    for (int i = 0; i < std::ssize(_gifts); ++i) {
        _giftSlots.push_back(make<GiftAchievementsPopupGiftSlot>(_gifts[i]));
        // The tap carries the index of the gift, which stays right because _gifts does not change
        // after construction.
        _giftSlots.back()->addEventListener(PointerEvent::TAP, this, [this, i] { onGiftTap(i); });
    }
    _giftPane = GIFT_GRID.makePane(_giftSlots);
}

void GiftAchievementsPopup::makeAchievementPane(const std::vector<int>& achievedIds)
{
    // Slots are added in the order of their ids, starting at 1, so the slot of an achievement is
    // found at id - 1.
    for (int id = 1; id <= AchievementSlot::LAST_ID; ++id) {
        const bool isAchieved = std::ranges::count(achievedIds, id) > 0;
        // Counts slots and not list entries, so an id that is listed twice or lies outside the
        // range does not raise the number that showTab displays.
        _achievedCount += isAchieved;
        _achievementSlots.push_back(make<AchievementSlot>(id, isAchieved, AchievementSlot::Owner::Self));
        _achievementSlots.back()->addEventListener(PointerEvent::TAP, this, [this, id] { onAchievementTap(id); });
    }
    _achievementPane = ACHIEVEMENT_GRID.makePane(_achievementSlots);
}

// The picked gift and its highlight survive a change of tab, because only the achievement slots
// are cleared here.
void GiftAchievementsPopup::showTab(Tab tab)
{
    const bool showsGifts = tab == TYPE_GIFT;
    _display->child<MovieClip>("tabA")->gotoAndStop(showsGifts ? 1 : 2);
    _display->child<MovieClip>("tabG")->gotoAndStop(showsGifts ? 2 : 1);
    _display->child("btnStore")->setVisible(showsGifts);
    _display->child("noGifts")->setVisible(showsGifts && _gifts.empty());
    // Achievements always get this mark, but gifts only from the seventh on, as six fill the view
    // in two lines of three.
    _display->child("moreBelow")->setVisible(!showsGifts || _gifts.size() > SLOTS_IN_VIEW);

    const auto list = _display->child<Sprite>("listContainer");
    // This only detaches the other pane. The popup's own references keep both alive, so they can
    // be swapped back without being rebuilt.
    list->removeChildren();
    list->addChild(showsGifts ? _giftPane : _achievementPane);
    // Details opened on the achievements tab would otherwise stay on top of the gifts until their
    // time ran out.
    hideDetails();

    const auto locale = LocaleManager::getInstance();
    showText(_display->child<TextField>("infoTxt"),
             showsGifts ? locale->getComposedString("infoTxt_gifts", int(_gifts.size()))
                        : locale->getComposedString("infoTxt_achievements", _achievedCount));
}

void GiftAchievementsPopup::onAchievementTap(int id)
{
    _display->child("achivDetails")->setVisible(true);
    writeDetails(_display->child<TextField>("achivDetails.achievement_label"), id);
    // Ids start at 1 and slots at 0, so achievement 5 highlights slot 4.
    highlightOnly(_achievementSlots, id - 1);
    _detailsTimer.startOnce(DETAILS_TIME, {this, &GiftAchievementsPopup::hideDetails});
}

// Called by the timer and by each change of tab, so it may run when nothing is showing; repeating
// it changes nothing.
void GiftAchievementsPopup::hideDetails()
{
    _display->child("achivDetails")->setVisible(false);
    highlightOnly(_achievementSlots, -1);
}

void GiftAchievementsPopup::onGiftTap(int index)
{
    UIUtils::enableDisplay(_display->child("btnStore"), true);
    highlightOnly(_giftSlots, index);
    _pickedGift = _gifts[index];
}

// The player's own record changes in any case, while the request goes out only during a game. The
// HUD is refreshed after the record, so that the new gift is already in place by then.
void GiftAchievementsPopup::onUse()
{
    const Ref<Player> player = Global::player();
    player->updateSpecificInfo(Player::GIFT_PATH, GameData::getGiftPath(_pickedGift.imageName, _pickedGift.category));
    if (GameData::get().isInGame) {
        // In this request the server takes "GiftName" for the name of the picture.
        Communicator::getInstance()->sendRequest(UpdateGiftRequest({.GiftID = _pickedGift.giftId,
                                                                    .GiftName = _pickedGift.imageName,
                                                                    .GiftCategory = _pickedGift.category,
                                                                    .Receiver = player->FacebookID()}));
    }
    Global::get().ui->hud()->updateGiftImage();
    close();
}

} // namespace kardelo
