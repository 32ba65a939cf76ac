/*
 * Builds the list of online friends once, on opening, and sorts the rows into three stacked
 * groups: requests, buddies and temporary buddies. The constructor makes the scroll pane with its
 * empty groups, merges the two lists of GameData and hands each entry to addToList. An entry that
 * carries a name becomes a row at once, while the others wait for a ProfileLookup whose answer
 * calls addRow. As rows can therefore arrive late and in any order, addRow stacks everything anew
 * after each one.
 */
#include "client/rummy/ui/popups/friendslist/FriendsListPopup.h"

#include "client/generic/ui/GestureScrollPane.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/ProfileLookup.h"
#include "client/rummy/externals/sfs/SmartFoxClient.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/popups/friendslist/FriendsListItemClass.h"
#include "client/rummy/ui/utils/Widgets.h"

namespace kardelo {

namespace {

constexpr QPointF PANE_POSITION(20, 65);
/// The pane shows this share of the scaled popup, less the margins.
constexpr double PANE_SHARE = 0.8;
constexpr QSizeF PANE_MARGINS(20, 84.5);
constexpr double ROW_GAP = 3;

} // namespace

FriendsListPopup::FriendsListPopup() : RummyPopup(bundled(RummyAssets::ONLINEPLAYERSLIST_POPUP))
{
    placeEnlarged();
    clip()->gotoAndStop(1);
    _onlineCount = SmartFoxClient::getInstance()->getOnlineBuddiesCount();
    addScrollPane();
    onTap("closebtn", this, &FriendsListPopup::close);

    // The merged list has to exist before the empty notice is decided. Entries whose names are
    // still being looked up count as present.
    collectEntries();
    showOnlineLabel();
    _display->child("empty_mc")->setVisible(allFriendsList.empty());
    localise("empty_mc", "no_friends_online");
    for (const RummyPlayerInfo& entry : allFriendsList)
        addToList(entry);
}

void FriendsListPopup::playAnim()
{
    // The pane is no child of the clip, which has just been centred.
    _scrollPane->setPosition(_display->position() + PANE_POSITION);
    RummyPopup::playAnim();
}

void FriendsListPopup::playCloseAnim()
{
    // The lobby keeps its last list, so the rows and what they are still fetching have to end here.
    _lookups.clear();
    for (const Ref<Sprite>& group : {invitedContainer, buddyContainer, tempBuddyContainer})
        group->removeChildren();
    RummyPopup::playCloseAnim();
}

void FriendsListPopup::addScrollPane()
{
    // A scaled popup of 500 by 400 gives a pane of 500 * 0.8 - 20 = 380 by 400 * 0.8 - 84.5 =
    // 235.5. The size is read after placeEnlarged, so the enlargement is included.
    const QSizeF area = QSizeF(width(), height()) * PANE_SHARE - PANE_MARGINS;
    const auto content = _display->child<Sprite>("listContainer_Mc");
    _scrollPane = addChild(makeScrollPane(content, {PANE_POSITION, area}));

    invitedContainer = content->addChild(make<Sprite>());
    buddyContainer = content->addChild(make<Sprite>());
    tempBuddyContainer = content->addChild(make<Sprite>());
}

void FriendsListPopup::collectEntries()
{
    // The order of the lists matters: an id that is already taken is skipped, so somebody who is
    // in both keeps the entry from myBuddyList.
    for (const auto* list : {&GameData::get().myBuddyList, &GameData::get().tempBuddyList}) {
        for (const RummyPlayerInfo& entry : *list) {
            if (std::ranges::count(allFriendsList, entry.FacebookID, &RummyPlayerInfo::FacebookID) == 0)
                allFriendsList.push_back(entry);
        }
    }
}

void FriendsListPopup::showOnlineLabel()
{
    localise("currently_online_label", "currently_online_label");
    if (_onlineCount <= 0)
        return;
    const auto label = _display->child<TextField>("currently_online_label");
    // The length is taken before the count is appended, so that the English format covers only the
    // added part, such as " (7)", and not the translated label.
    const int start = label->length();
    label->appendText(QString(" (%1)").arg(_onlineCount));
    LocaleManager::getInstance()->setEngFormat(label, start, label->length());
}

void FriendsListPopup::addToList(const RummyPlayerInfo& entry)
{
    if (!entry.OnlinePlayerName.isEmpty())
        return addRow({entry.FacebookID, entry.OnlinePlayerName}, entry, entry.AddBuddyInvited);
    // The entry is captured as a copy because the answer may come long after this call. The lookup
    // itself is kept in _lookups until the popup closes.
    const auto onFound = [this, entry](const FriendInfo& person) { addRow(person, entry, nullptr); };
    _lookups.push_back(make<ProfileLookup>(entry.FacebookID, Callback<const FriendInfo&>(this, onFound)));
}

void FriendsListPopup::addRow(const FriendInfo& person, const RummyPlayerInfo& entry,
                              const Ref<room::InvitationEvent>& request)
{
    const auto row = make<FriendsListItemClass>(person, entry.IsMyBuddy, entry.Type, entry.RoomID, entry.BetAmount,
                                                entry.RoomJoinType);
    // Being a buddy comes before a waiting request, so an entry with both is listed as an ordinary
    // buddy, without the accept and refuse buttons.
    if (entry.IsMyBuddy) {
        buddyContainer->addChild(row);
    } else if (request) {
        row->updateAcceptAndReceiveBtn(request);
        invitedContainer->addChild(row);
    } else {
        tempBuddyContainer->addChild(row);
    }
    stackRows();
}

// Rows that are 40 high land at 0, 43 and 86 within their group, which makes the group 126 high,
// and the next group starts right there. An empty group adds no height. The spacing multiplies the
// index by the row's own height, so it counts on rows of equal height.
void FriendsListPopup::stackRows()
{
    double top = 0;
    for (const Ref<Sprite>& group : {invitedContainer, buddyContainer, tempBuddyContainer}) {
        group->setY(top);
        for (int index = 0; index < group->numChildren(); ++index) {
            const auto row = group->getChildAt(index);
            row->setY(index * (row->height() + ROW_GAP));
        }
        top += group->height();
    }
}

} // namespace kardelo
