#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/ui/utils/Asset.h"

namespace kardelo {

/// What the rest of the client asks of a lobby.
class AbstractLobbyScreen : public Asset {
public:
    using Asset::Asset;

    /// Sets every text again, in the present language.
    virtual void updateLocale() = 0;

    // News about buddies and online players. A lobby without a panel of friends has no use for them.
    virtual void initFriendsList() {}
    virtual void updateBuddyAddBtn(const QString& /*facebookId*/) {}
    virtual void updateBuddyData(const QString& /*facebookId*/, const QString& /*roomId*/,
                                 const QString& /*enableItem*/, qint64 /*betAmount*/, const QString& /*message*/)
    {
    }
    virtual void updateToAcceptAndRefuseBtn(const QString& /*facebookId*/, const Ref<room::InvitationEvent>&) {}
    virtual void onOnlineRummyPlayerRefresh(const RummyPlayerInfo&, const QString& /*status*/) {}
};

} // namespace kardelo
