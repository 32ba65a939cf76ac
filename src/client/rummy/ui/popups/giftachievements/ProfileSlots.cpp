/*
 * Draws the slots of the profile popups and lays them out in a scrolling grid. Both kinds of slot
 * share a base that takes taps as a whole and starts without a highlight. An achievement looks
 * different on the player's own profile and on another's, while a gift slot has just one look.
 * SlotGrid then places finished slots three to a line and wraps them in a pane.
 */
#include "client/rummy/ui/popups/giftachievements/ProfileSlots.h"

#include "client/generic/ui/GestureScrollPane.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/popups/gifts/GiftName.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr int COLUMNS = 3;
constexpr double TOP = 0.2;
constexpr double LINE_PITCH = 81.55;

constexpr double OWN_LOCKED_ALPHA = 0.7;
constexpr double OTHERS_LOCKED_ALPHA = 0.5;
constexpr double BARE_BADGE_SCALE = 1.4;
constexpr double THIRD = 1.0 / 3;
// Red, green and blue each become the mean of the three, and alpha stays as it is: (90, 30, 0)
// turns into (40, 40, 40).
constexpr ColorMatrixFilter GREY{
    {THIRD, THIRD, THIRD, 0, 0, THIRD, THIRD, THIRD, 0, 0, THIRD, THIRD, THIRD, 0, 0, 0, 0, 0, 1, 0}};

} // namespace

ProfileSlot::ProfileSlot(const Ref<ClipClass>& designClass) : KardeloSprite(designClass)
{
    // Taps must reach the slot itself and not the texts or pictures in it, because the popup
    // listens on the slot.
    setMouseChildren(false);
    setSelected(false);
}

GiftAchievementsPopupAchivSlot::GiftAchievementsPopupAchivSlot(int id, bool isAchieved, Owner owner)
    : ProfileSlot(RummyEmbeddedAssets::Popup_GiftAchievements_Slot)
{
    setName(QString::number(id));
    // The id is also the frame of the badge, so ids have to follow the order of the frames, from
    // 1.
    clip()->gotoAndStop(id);
    if (!isAchieved)
        setAlpha(owner == Owner::Self ? OWN_LOCKED_ALPHA : OTHERS_LOCKED_ALPHA);
    if (owner != Owner::Self) {
        // Without a caption the badge has the whole slot to itself.
        const double width = _display->width();
        _display->setScale(BARE_BADGE_SCALE);
        // The enlarged badge is centred on its former width: 50 grows to 70, so it moves to (50 -
        // 70) / 2 = -10. The old width must be read before scaling.
        _display->setX((width - _display->width()) / 2);
        return;
    }

    showText(_display->child<TextField>("achievement_icon_name"), label("achievement_icon_name", id));
    setButtonMode(true);
    if (!isAchieved)
        setFilters({GREY});
}

QString GiftAchievementsPopupAchivSlot::label(const QString& listKey, int id)
{
    // Ids start at 1 but the list at 0. A backslash followed by an n in the translation becomes a
    // real line break.
    return LocaleManager::getInstance()->getChildString(listKey, "label", id - 1).replace("\\n", "\n");
}

GiftAchievementsPopupGiftSlot::GiftAchievementsPopupGiftSlot(const ProfileGift& gift)
    : ProfileSlot(RummyEmbeddedAssets::Popup_GiftAchievements_Gift_Slot)
{
    setButtonMode(true);
    _display->child<TextField>("giftName_txt")->setText(localisedGiftName(gift.giftId, gift.name));
    showPicture(_display->child<Sprite>("imageHolder"), gift.pictureUrl);
    _display->child("mcLoadingAnimation")->setVisible(false);
}

Ref<GestureScrollPane> SlotGrid::makePane(const std::vector<Ref<ProfileSlot>>& slots) const
{
    const auto content = make<Sprite>();
    for (int i = 0; i < std::ssize(slots); ++i)
        content->addChild(slots[i])->setPosition(left + i % COLUMNS * columnPitch, TOP + i / COLUMNS * LINE_PITCH);

    const auto pane = makeScrollPane(content, {QPointF(), area});
    // The area is given before scaling, so 230 wide at a scale of 1.5 takes up 345 in the popup.
    pane->setScale(scale);
    return pane;
}

} // namespace kardelo
