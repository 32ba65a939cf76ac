#pragma once

#include "client/rummy/ui/screens/lobby/AbstractLobbyScreen.h"

namespace kardelo {

class FriendsListPopup;

/// What the player sees between tables: the dealer's welcome, and the ways into a game. It is made anew each time.
class LobbyScreenMobile : public AbstractLobbyScreen {
public:
    static constexpr qint64 CHIPS_FOR_DEMO = 25;

    LobbyScreenMobile();

    void updateLocale() override;

    static int getLogInCount();
    static void updateLogInCount();

protected:
    void arrangeItem(const Ref<DisplayObject>& child) override;

private:
    void onPlay();
    void onPlayWithFriends();
    void onGift();
    void onDemo();
    void startDemo();

    Ref<FriendsListPopup> _friendsListPopup;
};

} // namespace kardelo
