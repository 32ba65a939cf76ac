#pragma once

#include "client/common/interfaces/ITimerListener.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Static.h"

namespace kardelo {

namespace room {
struct User;
}
class Communicator;
class GameEvent;
class JoinRoomClickEvent;
class PlayDemoEvent;
class PlayNowEvent;

/// Takes the player between the lobby and a table, and opens the popup of each control that raises "HUD_EVENT".
class RummyController : public EventDispatcher, public ITimerListener, public Singleton<RummyController> {
public:
    static constexpr Milliseconds HEARTBEAT_INTERVAL = 30'000;

    explicit RummyController(Token) {}

    /// Shows the first lobby. The Lobby bundle must have loaded.
    void init();
    /// Is called for each new lobby screen.
    void setListenerToLobby();
    void showLobbyScreen();
    /// Shows the table of the room in `GameData`, and asks for a seat if the player has entered it as a watcher.
    void showGameScreen(const Ref<room::User>& mySelf);

    /// Raises "HUD_EVENT" for a control, on the HUD unless another dispatcher is given.
    static void raiseHudEvent(const QString& control, Ref<EventDispatcher> source = nullptr);
    /// Open a control's popup: at once when its data are there, or else when the server has sent them.
    void openWithGiftShop(const QString& control, const Ref<EventDispatcher>& source = nullptr);
    void openWithProfile(const QString& control);
    void openWithCurrencyDetails(const QString& control);
    /// Fetches even when the details are held.
    void openWithFreshCurrencyDetails(const QString& control);

    void timerListener(Milliseconds time) override;

    /// The controls that last asked for the gift shop or the profile, and for the currency details. Never cleared.
    QString _hudEventType;
    QString _currencyEventType;

private:
    void onEvent(const GameEvent& event);
    void onPlayNow(const PlayNowEvent& event);
    void onPlayDemo(const PlayDemoEvent& event);
    void onJoinRoom(const JoinRoomClickEvent& event);
    void onRefreshTables() {}
    void onBackToLobby();
    void onLeaveRoom();
    void askForSeat();

    Ref<Communicator> communicatorObj;
    Milliseconds _lastCallTime = -1;
};

} // namespace kardelo
