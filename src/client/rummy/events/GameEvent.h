#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Value.h"

namespace kardelo {

/// The general event of buttons, seats and popups: `GameEvent(GameEvent::HUD_EVENT, true, false, {"btnInbox"})`.
class GameEvent : public Cloneable<GameEvent> {
public:
    /// `arg[0]` names the control that was used.
    static constexpr auto HUD_EVENT = "HUD_EVENT";
    /// For these two, `arg` is itself the name of the control.
    static constexpr auto POPUP_EVENT = "POPUP_EVENT";
    static constexpr auto HUD_REMOVE_EVENT = "HUD_REMOVE_EVENT";
    static constexpr auto BACK_TO_LOBBY = "BACK_TO_LOBBY";
    /// For these two, `arg[0]` is the seat's control.
    static constexpr auto SEAT_BUTTON = "SEAT_BUTTON";
    static constexpr auto DECLARE_SHOW = "DECLARE_SHOW";
    /// `arg[0]` is "timeRunning" or "timeRunningForShow".
    static constexpr auto HANDLE_CALLOUT_TIMER = "HANDLE_CALLOUT_TIMER";
    /// `arg[0]` is true when the player is to leave the table.
    static constexpr auto CLOSE_SCOREPOPUP = "CLOSE_SCOREPOPUP";
    static constexpr auto GOLD_BUY_SUCCESS = "GOLD_BUY_SUCCESS";
    static constexpr auto PURCHASE_FAILED = "PURCHASE_FAILED";
    static constexpr auto NEW_PLAYER_HAS_QR_CHALLENGE_EVENT = "NEW_PLAYER_HAS_QR_CHALLENGE_EVENT";
    /// `arg[0]` is the gift for the seat.
    static constexpr auto GIFT_INVENTORY_GIFT_UPDATE = "GIFT_INVENTORY_GIFT_UPDATE";
    static constexpr auto INSUFFICIENT_BALANCE = "InsufficientBalance";

    explicit GameEvent(QString type, bool bubbles = false, bool cancelable = false, Value::List arguments = {})
        : Cloneable(std::move(type), bubbles, cancelable), arg(Value::list(std::move(arguments)))
    {
    }

    QString toString() const
    {
        const auto flag = [](bool on) { return on ? "true" : "false"; };
        return QString("[CustomEvent type=\"%1\" bubbles=%2 cancelable=%3 arg=%4]")
            .arg(type(), flag(bubbles()), flag(cancelable()), arg.toString());
    }

    /// The list of arguments, unless the sender has put something else in its place.
    Value arg;
};

} // namespace kardelo
