#pragma once

#include "client/rummy/ui/screens/game/PlayerSeatMobile.h"

namespace kardelo {

class ImageLoader;
class Player;
class PlayerSeatContextMenu;
class TableData;
class TextField;
class TurnDial;

/// One seat of the table: free, taken, or offering an invitation. It raises `GameEvent::HANDLE_CALLOUT_TIMER` when
/// its dial is running out.
class PlayerSeat : public PlayerSeatMobile {
public:
    /// The frames of the seat's clip.
    enum Face { EMPTY = 1, OCCUPIED, INVITE };

    /// The argument of the dial's warning.
    static constexpr auto TIME_RUNNING = "timeRunning";

    using PlayerSeatMobile::PlayerSeatMobile;

    /// Completes the widget; call it once, before anything else.
    void setData(const Ref<SeatData>& data) override;
    /// The seat now stands at that place of the layout.
    void updatePos(const Ref<TableData>& layout, int index);
    void cleanUp() override;

    void takeSeat(const Ref<Player>& player);
    /// Both empty the seat. It remembers its last player, whom the score card may still list.
    void enableSeat();
    void updateSeat();
    const Ref<Player>& PlayerInformation() const { return _player; }
    /// Empty unless the seat is taken.
    QString shownName() const;
    int currentFrame() const { return clip()->currentFrame(); }

    bool isPlayerDroped() const { return _isDropped; }
    void setIsPlayerDroped(bool isDropped);

    /// For the player's own seat, and for the others.
    void giftUpdate(const QString& address, const QString& imageName);
    void giftUpdateForOppnent(const QString& address, const QString& imageName);

    void startTimer();
    void startTimerForOpponent(int secondsLeft);
    void stopTimer();
    /// The dial stands still until it is started again.
    void removeTimerListener();
    bool isTimeRunning() const;

    /// The menu on the picture reaches over the decks and the neighbouring seats, so it opens in that layer, which
    /// stands above the whole table. Without one it opens on the seat itself.
    void setMenuLayer(const Ref<Sprite>& layer) { _menuLayer = layer; }
    void closeContextMenu();
    void enableInviteButton();
    void disableInviteButton();
    /// Greys the invite button while that invitation is open or, with `reset`, offers it again.
    void updateInviteID(int invitationId, bool reset = false);

    /// The widget's index, and the server's number of its seat.
    int id = 0;
    int seatNo = -1;
    Ref<TextField> playerName;
    QString fbID;
    bool isOccupied = false;
    bool isBot = false;
    bool isAddbuddyInvited = false;
    int invitationID = -1;

private:
    void showFace(Face face);
    void onTimeRunningOut();
    void onSendGift();
    void onPictureTap();
    void openContextMenu();
    /// Keeps the menu's stand-in in the layer where the seat is.
    void placeContextMenu();
    void requestProfile();
    void inviteAsBuddy();
    void openInviteList();
    static void closeInviteList();

    Ref<SeatData> _data;
    Ref<Player> _player;
    Ref<TurnDial> _dial;
    Ref<ImageLoader> _profilePicture;
    Ref<ImageLoader> _giftPicture;
    Ref<PlayerSeatContextMenu> _contextMenu;
    WeakRef<Sprite> _menuLayer;
    bool _isDropped = false;
    bool _isBuddy = false;
};

} // namespace kardelo
