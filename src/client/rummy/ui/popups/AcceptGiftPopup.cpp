/*
 * Fills the designed fields with the sender, the gift's name and its picture, and routes both
 * buttons to `onAnswer()`, which tells them apart by name.
 */
#include "client/rummy/ui/popups/AcceptGiftPopup.h"

#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/GameEvent.h"

namespace kardelo {

namespace {

constexpr QPointF PLACE(190, 220);

} // namespace

AcceptGiftPopup::AcceptGiftPopup(const QString& senderText, const QString& giftName, const Ref<DisplayObject>& picture)
    : RummyPopup(RummyEmbeddedAssets::Popup_AcceptGift)
{
    _display->child<TextField>("senderName_txt")->setText(senderText);
    _display->child<TextField>("giftName_txt")->setText(giftName);
    _display->child<Sprite>("gift_frame")->addChild(picture);
    // One name serves as the clip's child, as the event's data and as part of the language key:
    // "accept_btn" shows the text of "gift_accept_btn". The lambda copies it, because the loop
    // variable is gone by the time of a tap.
    for (const QString button : {"accept_btn", "reject_btn"}) {
        localise(button, "gift_" + button);
        onTap(button, this, [this, button] { onAnswer(button); });
    }
    setPosition(PLACE);
    centerAcrossWhenShown();
}

void AcceptGiftPopup::onAnswer(const QString& button)
{
    if (!GameData::get().isInGame)
        return close();
    raiseForControl(GameEvent::POPUP_EVENT, button);
}

} // namespace kardelo
