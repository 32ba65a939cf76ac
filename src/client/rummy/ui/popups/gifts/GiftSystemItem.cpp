/*
 * Shows one gift as a cell and turns taps into selection events. A tap goes through `setSelected`,
 * which changes the highlight, stores the state and then raises the event.
 */
#include "client/rummy/ui/popups/gifts/GiftSystemItem.h"

#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/ui/popups/gifts/GiftName.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/TextField.h"

namespace kardelo {

GiftSystemItem::GiftSystemItem() : KardeloSprite(RummyEmbeddedAssets::Popup_GiftSystemItem)
{
    setVisible(false);
    // Taps on the picture or the texts land on the cell itself, so the whole cell acts as one
    // button.
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(PointerEvent::TAP, this, &GiftSystemItem::onTap);
}

void GiftSystemItem::dataSet(const GiftShopItemInfo& gift, int index)
{
    _data = gift;
    _id = index;
    setVisible(true);
    _display->child<TextField>("giftName_txt")->setText(localisedGiftName(gift.GiftID, gift.GiftName));
    _display->child<TextField>("giftPrice_txt")->setText('$' + QString::number(gift.GiftPrice));
    showPicture(_display->child<Sprite>("imageHolder"), gift.GiftImageURL());
    _display->child("mcLoadingAnimation")->setVisible(false);
}

void GiftSystemItem::setSelected(bool selected)
{
    if (selected)
        selectThis();
    else
        deselectThis();
    // Stored before the event goes out, so a listener that asks `selected()` gets the new state.
    _selected = selected;
    dispatchEvent(Event(selected ? SELECT : DE_SELECT));
}

void GiftSystemItem::selectThis()
{
    _display->child<MovieClip>("selectedGiftItem")->gotoAndStop(2);
}

// Clears the state along with the highlight; otherwise the next tap on this cell would drop it
// instead of picking it.
void GiftSystemItem::deselectThis()
{
    _display->child<MovieClip>("selectedGiftItem")->gotoAndStop(1);
    _selected = false;
}

} // namespace kardelo
