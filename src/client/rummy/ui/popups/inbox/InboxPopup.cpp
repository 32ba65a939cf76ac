/*
 * Lists the waiting gifts and takes them one by one. A row's position equals its index in `_rows`,
 * and `removeRow` restores that after each removal. Taking a gift informs the server, updates the
 * local player, removes the row and slides the later ones up; `onRowsSettled` then closes the
 * empty popup or corrects the scrolling.
 */
#include "client/rummy/ui/popups/inbox/InboxPopup.h"

#include "client/Global.h"
#include "client/generic/ui/GestureScrollPane.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/GiftRequests.h"
#include "client/rummy/platform/PlatformDetails.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/popups/inbox/InboxItem.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/PropertyTween.h"

namespace kardelo {

namespace {

constexpr QPointF PLACE(365, 145);
constexpr double SCALE = 1.5;

constexpr double EMPTY_PANEL_HEIGHT = 67;
constexpr double PANEL_HEIGHT_PER_ROW = 41;
constexpr double GREATEST_PANEL_HEIGHT = 230;

constexpr QPointF PANE_PLACE(15, 35);
constexpr double PANE_WIDTH = 350;
/// How much of the panel's height lies above and below the pane.
constexpr double PANE_MARGINS = 55;
constexpr double ROW_PITCH = 49.2;
constexpr Milliseconds ROW_MOVE_TIME = 200;

} // namespace

InboxPopup::InboxPopup() : CloseByTapPopup(bundled(RummyAssets::INBOX_POPUP)), _container(make<Sprite>())
{
    for (const GiftItemInfo& gift : GameData::get().receivedGiftList)
        addRow(make<InboxItem>(gift, int(_rows.size())));

    // Two rows give 67 + 82 = 149, and a pane of 94. Four rows would give 231, so from there on
    // the panel stays at 230 and the pane at 175.
    const double panelHeight =
        std::min(EMPTY_PANEL_HEIGHT + PANEL_HEIGHT_PER_ROW * double(_rows.size()), GREATEST_PANEL_HEIGHT);
    _display->child("mcBackGround")->setHeight(panelHeight);
    _display->child("mcFooter")->setY(panelHeight);
    _paneHeight = panelHeight - PANE_MARGINS;
    _pane = _display->addChild(makeScrollPane(_container, {PANE_PLACE, QSizeF(PANE_WIDTH, _paneHeight)}));

    localise("title_txt", "inbox_title_label");
    onTap("closeButton", this, &InboxPopup::close);
    setPosition(PLACE * PlatformDetails::getInstance()->minimumScale());
    setScale(SCALE);
    centerAcrossWhenShown();
}

void InboxPopup::addRow(const Ref<InboxItem>& row)
{
    row->setY(row->ItemPosition() * ROW_PITCH);
    // The row's own listener holds a plain pointer; a counted reference there would make the row
    // keep itself alive.
    row->addEventListener(InboxItem::GIFT_USE_NOW, this, [this, item = row.get()] { take(item, true); });
    row->addEventListener(InboxItem::GIFT_STORE, this, [this, item = row.get()] { take(item, false); });
    _rows.push_back(_container->addChild(row));
}

// The reference passed in keeps the row alive to the end of this method, even after `removeRow`
// has taken it out of the container and `_rows`.
void InboxPopup::take(const Ref<InboxItem>& row, bool useNow)
{
    const auto hub = Communicator::getInstance();
    hub->sendRequest(UpdateInventoryRequest(useNow, row->GiftInfo(), false, row->GiftExchangeID()));
    Global::player()->InventoryGifts().append(row->GiftInfo().GiftID);
    // The own seat shows the gift that this device remembers, whatever the server says.
    if (useNow)
        Global::player()->updateSpecificInfo(Player::GIFT_PATH, row->GiftInfo().GiftImageURL());
    removeRow(row);
    hub->sendRequest(GetGiftInventoryRequest());
}

void InboxPopup::removeRow(const Ref<InboxItem>& row)
{
    // The server may have replaced the list since the rows were made, so a row's position says nothing about it.
    const auto& waiting = GameData::get().receivedGiftList;
    // The exchange id identifies the gift. If it is no longer listed, the index passed on equals
    // the size of the list.
    const auto entry = std::ranges::find(waiting, row->GiftExchangeID(), &GiftItemInfo::GiftExchangeID);
    GameData::get().removeGiftFromList(int(entry - waiting.begin()));

    const int position = row->ItemPosition();
    // Without these listeners, a further tap on the row cannot take the same gift twice.
    row->removeEventListeners(this);
    row->removeFromParent();
    _rows.erase(_rows.begin() + position);

    // Taking row 1 of four turns rows 2 and 3 into 1 and 2, which move to 49.2 and 98.4. The
    // positions change at once, not after the move, so a tap during the animation still erases the
    // right row.
    for (int i = position; i < std::ssize(_rows); ++i) {
        _rows[i]->setItemPosition(i);
        PropertyTween::start(
            _rows[i], ROW_MOVE_TIME,
            {.y = i * ROW_PITCH, .ease = Ease::BackIn, .onComplete = {this, &InboxPopup::onRowsSettled}});
    }
    // Holds when the last row was taken. Then nothing moves and no animation would report its end.
    if (position == std::ssize(_rows))
        onRowsSettled();
}

// Runs once for each row that moved, so it must bear being repeated.
void InboxPopup::onRowsSettled()
{
    if (_rows.empty())
        return close();
    // With a pane of 175, rows 200 high and a scroll position of -60, the rows would end at 140
    // and leave 35 blank below.
    const bool isScrolledPastEnd = _pane->scrollPosition() + _container->height() < _paneHeight;
    if (isScrolledPastEnd)
        _pane->scrollTo(1);
}

} // namespace kardelo
