/*
 * Keeps the lists of confirmed and temporary online buddies in `GameData` in step with the room
 * client and announces the changes. `rebuildOnlineBuddies` fills both lists from scratch,
 * `updateBuddy` adds or removes single rows as buddies come, go or are confirmed, and
 * `onBuddyVariableUpdate` changes a row in place when the buddy's table or game changes.
 * `_currentBuddy` carries the affected row to `updateOnlinePlayer`, so it has to be set before a
 * call with a status.
 */
#include "client/rummy/externals/sfs/SmartFoxClient.h"

#include "client/common/utils/Guarded.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/BuddyEvents.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "runtime/room/RoomClient.h"

namespace kardelo {

namespace {

int indexOf(const std::vector<RummyPlayerInfo>& list, const QString& id)
{
    const auto entry = std::ranges::find(list, id, &RummyPlayerInfo::FacebookID);
    // An empty id gives -1 even if some row has an empty id too. In a list with the ids 7 and 9,
    // looking for 9 gives 1.
    return id.isEmpty() || entry == list.end() ? -1 : int(entry - list.begin());
}

std::vector<RummyPlayerInfo>& listFor(const room::Buddy& buddy)
{
    return buddy.isTemporary ? GameData::get().tempBuddyList : GameData::get().myBuddyList;
}

RummyPlayerInfo entryFor(const room::Buddy& buddy, const QString& offer)
{
    return {.FacebookID = buddy.name,
            .OnlinePlayerName = buddy.nickName,
            .IsOnline = true,
            .IsMyBuddy = !buddy.isTemporary,
            .Type = offer};
}

void markAtTable(RummyPlayerInfo& entry, const BuddyStatus& status)
{
    entry.Type = status.Type;
    entry.RoomID = status.RoomID;
    entry.BetAmount = status.BetAmount;
    entry.IsBuddyBusy = true;
}

void markFree(RummyPlayerInfo& entry)
{
    entry.Type.clear();
    entry.RoomID.clear();
    entry.BetAmount = 0;
    entry.IsBuddyBusy = false;
    entry.RoomJoinType.clear();
}

RummyPlayerInfo entryWithStatus(const room::Buddy& buddy, const QString& offerWhenFree)
{
    RummyPlayerInfo entry = entryFor(buddy, offerWhenFree);
    // The offer passed in stands only for a buddy without a status; otherwise `markAtTable`
    // replaces it with GIFT or JOIN.
    if (const auto status = SmartFoxClient::getvariableStatus(buddy))
        markAtTable(entry, *status);
    return entry;
}

std::optional<BuddyStatus> readStatus(const room::TypedObject& variables)
{
    if (!variables.hasValue("RoomJoinedDetails"))
        return std::nullopt;
    const room::TypedObject& details = variables.getObject("RoomJoinedDetails");
    if (!details.hasValue("RoomJoinedName"))
        return std::nullopt;

    // Without a `GameState` the state stays empty, which counts below as a table that is still
    // waiting.
    const QString state =
        variables.hasValue("GameState") ? variables.getObject("GameState").getText("State") : QString();
    if (state == "GameOver")
        return std::nullopt;
    // State "Started", a bet of 50 and a seat give GIFT, 50 and "Seated". Any state other than
    // "Started" and "GameOver" gives JOIN.
    return BuddyStatus{
        .RoomID = details.getText("RoomJoinedName"),
        .BetAmount = details.getInt("BetAmount"),
        .joinType = details.getBool("IsSeated") ? "Seated" : "Joined",
        .Type = state == "Started" ? BuddyOffer::GIFT : BuddyOffer::JOIN,
    };
}

} // namespace

int SmartFoxClient::getOnlineBuddiesCount() const
{
    return int(_server->onlineBuddies().size());
}

QString SmartFoxClient::getBuddyNickName(const QString& id) const
{
    const Ref<room::Buddy> buddy = _server->buddyByName(id);
    return buddy ? buddy->nickName : "Friend";
}

bool SmartFoxClient::getUserIsMyBuddy(const QString& id) const
{
    const Ref<room::Buddy> buddy = _server->buddyByName(id);
    return buddy && !buddy->isTemporary;
}

bool SmartFoxClient::isMyBuddy(const QString& id) const
{
    return bool(_server->buddyByName(id));
}

std::optional<BuddyStatus> SmartFoxClient::getvariableStatus(const room::Buddy& buddy)
{
    return guarded("SmartFoxClient.getvariableStatus", [&] { return readStatus(buddy.variables); });
}

int SmartFoxClient::findPlayerByFBIDFromMyBuddy(const QString& id)
{
    return indexOf(GameData::get().myBuddyList, id);
}

int SmartFoxClient::findPlayerByFBIDFromTempBuddy(const QString& id)
{
    return indexOf(GameData::get().tempBuddyList, id);
}

void SmartFoxClient::resetRummyFriends(const std::vector<FriendInfo>& friends)
{
    for (const FriendInfo& one : friends) {
        // Temporary buddies count as known here as well, since `isMyBuddy` accepts them.
        if (!isMyBuddy(one.FacebookID))
            _newRummyFriends.push_back(one);
    }
}

void SmartFoxClient::rebuildOnlineBuddies()
{
    _isBuddyOnline = true;
    GameData::get().myBuddyList.clear();
    // The former temporary rows are moved out instead of just cleared, because the loop below
    // still reads `AddBuddyInvited` from them.
    const std::vector<RummyPlayerInfo> former = std::exchange(GameData::get().tempBuddyList, {});

    for (const Ref<room::Buddy>& buddy : _server->onlineBuddies()) {
        RummyPlayerInfo entry = entryWithStatus(*buddy, {});
        // A request to become buddies can still be answered from the new row.
        if (const int index = indexOf(former, buddy->name); index >= 0 && buddy->isTemporary)
            entry.AddBuddyInvited = former[index].AddBuddyInvited;
        listFor(*buddy).push_back(std::move(entry));
    }
    updateOnlinePlayer();
}

void SmartFoxClient::updateOnlinePlayer(const QString& status, bool isNewBuddyAdded)
{
    if (status.isEmpty())
        dispatchEvent(AppUsersLoadedEvent());
    else
        dispatchEvent(AppUsersLoadedEvent(_currentBuddy, status, isNewBuddyAdded));
}

void SmartFoxClient::onBuddyListInit()
{
    dispatchEvent(LoginSuccessfulEvent(_server->mySelf()));
    _onlineBuddiesCount = getOnlineBuddiesCount();
}

void SmartFoxClient::onBuddyListUpdate(const room::BuddyEvent& event)
{
    if (!event.isItMe)
        updateBuddy(*event.buddy, false);
}

void SmartFoxClient::onBuddyAddUpdate(const room::BuddyEvent& event)
{
    // Only a confirmed buddy is passed on as newly added; a temporary one is treated like any
    // other arrival.
    updateBuddy(*event.buddy, !event.buddy->isTemporary);
}

void SmartFoxClient::updateBuddy(const room::Buddy& buddy, bool isNewBuddyAdded)
{
    if (!buddy.isOnline) {
        removeOnlineBuddy(listFor(buddy), buddy.name, isNewBuddyAdded);
        return;
    }
    // A buddy who has just been confirmed moves from one list to the other.
    if (!buddy.isTemporary)
        removeOnlineBuddy(GameData::get().tempBuddyList, buddy.name, false);
    // A buddy who is already listed keeps the present row, so a repeated online event neither adds
    // a second one nor announces the buddy again.
    if (indexOf(listFor(buddy), buddy.name) >= 0)
        return;

    // A temporary buddy is offered ADD_BUDDY here even when at a table. A confirmed one gets PLAY
    // unless the status says GIFT or JOIN.
    _currentBuddy =
        buddy.isTemporary ? entryFor(buddy, BuddyOffer::ADD_BUDDY) : entryWithStatus(buddy, BuddyOffer::PLAY);
    listFor(buddy).push_back(*_currentBuddy);
    // Until the lists have first been rebuilt, a row is added without an announcement. After that,
    // a buddy who has just moved between the lists is announced as offline by the removal above
    // and then as online here.
    if (_isBuddyOnline)
        updateOnlinePlayer("online", isNewBuddyAdded);
}

void SmartFoxClient::removeOnlineBuddy(std::vector<RummyPlayerInfo>& list, const QString& id, bool isNewBuddyAdded)
{
    const int index = indexOf(list, id);
    // An id that isn't listed is no error and causes no event, so `updateBuddy` can call this
    // without looking first.
    if (index < 0)
        return;
    // The row is copied before it is erased, because the announcement still needs its contents.
    _currentBuddy = list[index];
    list.erase(list.begin() + index);
    updateOnlinePlayer("offline", isNewBuddyAdded);
}

void SmartFoxClient::onBuddyVariableUpdate(const room::BuddyEvent& event)
{
    if (event.isItMe || event.buddy->isTemporary)
        return;
    const QString id = event.buddy->name;
    const int index = findPlayerByFBIDFromMyBuddy(id);
    // The pointer leads into the vector and would dangle if rows were added or removed. All writes
    // through it therefore come before the events, whose listeners might change the list.
    RummyPlayerInfo* entry = index < 0 ? nullptr : &GameData::get().myBuddyList[index];

    const std::optional<BuddyStatus> status = getvariableStatus(*event.buddy);
    if (!status) {
        if (entry)
            markFree(*entry);
        // The event goes out even when the buddy has no row. It names PLAY, while `markFree`
        // leaves the row's own `Type` empty.
        dispatchEvent(UpdateOnlineBuddyItem(id, {}, BuddyOffer::PLAY));
        return;
    }
    if (entry)
        markAtTable(*entry, *status);
    // A running game is announced with or without a row. A waiting table is announced only for a
    // listed buddy, whose row also takes the join type.
    if (status->Type == BuddyOffer::GIFT) {
        dispatchEvent(UpdateOnlineBuddyItem(id, status->RoomID, status->Type, status->BetAmount));
    } else if (entry) {
        entry->RoomJoinType = status->joinType;
        dispatchEvent(UpdateOnlineBuddyItem(id, status->RoomID, status->Type, status->BetAmount, status->joinType));
    }
}

} // namespace kardelo
