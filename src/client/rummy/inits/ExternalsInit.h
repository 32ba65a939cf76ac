#pragma once

#include "client/common/inits/InitAction.h"

namespace kardelo {

class Communicator;
class FBInitCompleteEvent;
class LoginSuccessfulEvent;
class PendingGiftsLoadedEvent;
class PlayerInfoReceivedEvent;
class SNManager;

/// The fourth start-up step: signs in to the social network where that was chosen, then to the game server, and waits
/// for the player's data. It goes on listening afterwards, for the gift inbox and for each new lobby.
class ExternalsInit : public InitAction {
public:
    void execute() override;
    void fbInitialized(const FBInitCompleteEvent& event);

private:
    void friendListLoaded();
    void connectGuestToSfs();
    void connectToSfs();
    void sfsConnectedSuccessfully();
    void sfsLoginSuccessful(const LoginSuccessfulEvent& event);
    void onReceivePlayerInfo(const PlayerInfoReceivedEvent& event);
    void onPendingGiftsLoaded(const PendingGiftsLoadedEvent& event);
    void onAppUsersLoaded();
    void checkAllInfoIsLoaded();
    void friendListIntialized();

    Ref<Communicator> _communicatorObj;
    Ref<SNManager> _snUser;
    /// How many answers are still awaited after the login.
    int _thingsToLoad = 0;
};

} // namespace kardelo
