#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

class GestureScrollPane;
class ProfileLookup;

/// The online buddies and temporary buddies as they were when it opened, with the waiting buddy requests on top.
class FriendsListPopup : public RummyPopup {
public:
    FriendsListPopup();

private:
    void playAnim() override;
    void playCloseAnim() override;

    void addScrollPane();
    void collectEntries();
    void showOnlineLabel();
    void addToList(const RummyPlayerInfo& entry);
    void addRow(const FriendInfo& person, const RummyPlayerInfo& entry, const Ref<room::InvitationEvent>& request);
    void stackRows();

    std::vector<RummyPlayerInfo> allFriendsList;
    int _onlineCount = 0;
    Ref<GestureScrollPane> _scrollPane;
    Ref<Sprite> invitedContainer;
    Ref<Sprite> buddyContainer;
    Ref<Sprite> tempBuddyContainer;
    std::vector<Ref<ProfileLookup>> _lookups;
};

} // namespace kardelo
