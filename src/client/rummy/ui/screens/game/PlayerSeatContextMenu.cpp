/*
 * Builds a small menu from a designed clip, picks the frame for the seat's place, and turns a tap
 * on either button into a plain event for whoever listens.
 */
#include "client/rummy/ui/screens/game/PlayerSeatContextMenu.h"

#include "client/common/utils/UIUtils.h"
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/managers/LocaleManager.h"
#include "runtime/display/Button.h"

namespace kardelo {

namespace {

constexpr double MENU_SCALE = 1.3;
// Indexed by place id: place 2 gives frame 3, while an id outside 0 to 4 falls back to frame 1.
constexpr std::array FRAME_OF_PLACE{2, 2, 3, 1, 4};

} // namespace

PlayerSeatContextMenu::PlayerSeatContextMenu(int placeId, bool isAlreadyInvited)
    : KardeloSprite(RummyAssetManager::getInstance()->getAssetClass("SeatContextMenu"))
{
    const bool isKnownPlace = placeId >= 0 && placeId < std::ssize(FRAME_OF_PLACE);
    clip()->gotoAndStop(isKnownPlace ? FRAME_OF_PLACE[placeId] : 1);
    setScale(MENU_SCALE);

    offer("btn1", "context_menu_view_profile_btn", PROFILE_VIEW_CLICK);
    UIUtils::enableDisplay(offer("btn2", "context_menu_add_buddy_btn", ADD_BUDDY_CLICK), !isAlreadyInvited);
}

Ref<Button> PlayerSeatContextMenu::offer(const QString& buttonName, const QString& textKey, const QString& eventType)
{
    auto button = _display->child<Button>(buttonName);
    LocaleManager::getInstance()->setButtonText(button, textKey);
    // The event type is captured by value because the tap comes long after the constructor has
    // returned.
    button->addEventListener(PointerEvent::TAP, this, [this, eventType] { dispatchEvent(Event(eventType)); });
    return button;
}

} // namespace kardelo
