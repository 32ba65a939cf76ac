#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/ui/utils/KardeloSprite.h"
#include "runtime/core/Static.h"

namespace kardelo {

class GestureScrollPane;
class ProfileLookup;

/// Whom the player can invite to a free seat and, below a separator, who can be asked to become a buddy.
/// Making one closes any other; its maker places it and puts it on the screen.
class InGameBuddyInviteList : public KardeloSprite {
public:
    explicit InGameBuddyInviteList(int seatNumber);

    /// Closes the open list, if there is one.
    static void closeInstance();

private:
    void build();
    void fill();
    void offer(const RummyPlayerInfo& entry, const char* kind);
    void addItem(const FriendInfo& person, const char* kind);
    void addSeparator();
    double endOfItems() const;
    void close();

    static inline Static<WeakRef<InGameBuddyInviteList>> _instance;

    int _seatNumber;
    Ref<GestureScrollPane> _scrollPane;
    Ref<Sprite> _listContainer;
    std::vector<Ref<Sprite>> _items;
    /// The next item has to leave room for the separator above it.
    bool _isSeparatorPending = false;
    std::vector<Ref<ProfileLookup>> _lookups;
};

} // namespace kardelo
