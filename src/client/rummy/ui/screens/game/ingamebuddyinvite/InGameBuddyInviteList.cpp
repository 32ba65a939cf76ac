/*
 * Keeps at most one invitation list registered as open and fills it from the buddy lists in
 * GameData. People with a known name get a row at once, while others wait for a ProfileLookup that
 * adds the row when it answers. Rows are stacked by where the last one ends, so the order in which
 * they are added is their order on the screen. Both the close button and a tap in a row end in
 * closeInstance.
 */
#include "client/rummy/ui/screens/game/ingamebuddyinvite/InGameBuddyInviteList.h"

#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"
#include "client/generic/ui/GestureScrollPane.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/ProfileLookup.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/screens/game/ingamebuddyinvite/BuddyInviteItem.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr double SCALE = 1.5;
constexpr QRectF PANE(15, 30, 185, 190);
constexpr double ITEM_GAP = 3;
constexpr double SEPARATOR_GAP = 28;

} // namespace

InGameBuddyInviteList::InGameBuddyInviteList(int seatNumber) : _seatNumber(seatNumber)
{
    // The older list must go before this one is registered, or the call would close the list being
    // made.
    closeInstance();
    *_instance = this;
    guarded("Buddy Invite InGameBuddyInvite.InGameBuddyInviteList()", [&] {
        build();
        fill();
        // Scaling the whole list at the end lets the pane and the rows be laid out in the unscaled
        // measures of the design.
        scaleBy(SCALE);
    });
}

void InGameBuddyInviteList::closeInstance()
{
    // The registration is emptied before close runs, so a second call finds nothing to do. The
    // strong reference keeps the list alive until close has returned.
    if (const Ref<InGameBuddyInviteList> open = std::exchange(*_instance, nullptr))
        open->close();
}

void InGameBuddyInviteList::build()
{
    setDisplay(RummyEmbeddedAssets::Popup_InGameBuddyInviteList_Mc->create<Sprite>());
    _display->child("closeBtn")->addEventListener(PointerEvent::TAP, this, [] { closeInstance(); });

    _listContainer = _display->child<Sprite>("listContainer");
    _scrollPane = addChild(makeScrollPane(_listContainer, PANE));

    LocaleManager::getInstance()->setFieldText(_display->child<TextField>("invite_friends_txt"), "invite_friends_txt");
}

void InGameBuddyInviteList::fill()
{
    const GameData& data = GameData::get();
    for (const RummyPlayerInfo& buddy : data.myBuddyList) {
        if (!buddy.IsBuddyBusy)
            offer(buddy, BuddyInviteItem::INVITE);
    }
    if (!data.tempBuddyList.empty())
        addSeparator();
    for (const RummyPlayerInfo& acquaintance : data.tempBuddyList)
        offer(acquaintance, BuddyInviteItem::ADD_AS_BUDDY);
}

void InGameBuddyInviteList::offer(const RummyPlayerInfo& entry, const char* kind)
{
    // This check covers both groups, so a person invited from one is not offered in the other
    // either.
    if (GameData::get().invitedFBIDList.contains(entry.FacebookID))
        return;
    if (!entry.OnlinePlayerName.isEmpty())
        return addItem({entry.FacebookID, entry.OnlinePlayerName}, kind);
    // The kind is captured as a plain pointer, which outlives the wait because callers pass the
    // string constants of BuddyInviteItem.
    const auto onFound = [this, kind](const FriendInfo& person) { addItem(person, kind); };
    _lookups.push_back(make<ProfileLookup>(entry.FacebookID, Callback<const FriendInfo&>(this, onFound)));
}

void InGameBuddyInviteList::addItem(const FriendInfo& person, const char* kind)
{
    const auto item = make<BuddyInviteItem>(person, _seatNumber, kind);
    // If the last row ends at 140, the next one stands at 143, or at 168 when a separator was put
    // in between. The exchange clears the flag, so only the first row after the separator gets the
    // wide gap.
    item->setY(endOfItems() + (std::exchange(_isSeparatorPending, false) ? SEPARATOR_GAP : ITEM_GAP));
    _items.push_back(_listContainer->addChild(item));
}

void InGameBuddyInviteList::addSeparator()
{
    const auto separator = _listContainer->addChild(RummyEmbeddedAssets::AddBuddySeparator->create<Sprite>());
    LocaleManager::getInstance()->setFieldText(separator->child<TextField>("add_buddy_txt"), "add_buddy_txt");
    // The separator is not counted among the items, so endOfItems ignores its height and the
    // pending flag has to make room for it.
    separator->setY(endOfItems());
    _isSeparatorPending = true;
}

double InGameBuddyInviteList::endOfItems() const
{
    return _items.empty() ? 0 : _items.back()->y() + _items.back()->height();
}

void InGameBuddyInviteList::close()
{
    _lookups.clear();
    removeChildren();
    Utilities::removeChild(this);
}

} // namespace kardelo
