#pragma once

#include "runtime/core/Clock.h"
#include "runtime/core/Static.h"

namespace kardelo {

/// The client's one way to play sounds. A call that fails does nothing and reports nothing.
class MainSoundManager : public Object, public Singleton<MainSoundManager> {
public:
    static constexpr auto BG = "BG";
    static constexpr auto SEND_GIFT = "SEND_GIFT";
    static constexpr auto BUZZ = SEND_GIFT;
    static constexpr auto TAKE_SEAT = "TAKE_SEAT";
    static constexpr auto TIMER = "TIMER";
    static constexpr auto TIMELOOP = "TIME_LOOP";
    static constexpr auto CONGRATULATIONS = "CONGRATULATIONS";
    static constexpr auto CARDS_FLIP = "CARDS_FLIP";
    static constexpr auto CARD_SELECT = "CARD_SELECT";
    static constexpr auto CARD_PICK = "CARD_PICK";
    static constexpr auto CARD_MIX = "CARD_MIX";
    static constexpr auto CARD_DISCARD = "CARD_DISCARD";
    static constexpr auto BUY_RECIEVE_GIFT = "BUY_RECIEVE_GIFT";
    static constexpr auto BUTTON1 = "BUTTON1";
    static constexpr auto LEVEL_UP = "LEVEL_UP";
    static constexpr auto WINNER = "WINNER";
    static constexpr auto DECLARATION_CARD = "DECLARATION_CARD";
    static constexpr auto BUY_CHIPS = "BUY_CHIPS";
    static constexpr auto JOIN_ROOM = "JOIN_ROOM";
    static constexpr auto INBOX = "INBOX";
    static constexpr auto PLAYER_TURN = "PLAYER_TURN";
    static constexpr auto TO_LOBBY = "TO_LOBBY";
    static constexpr auto PLAY_NOW = "PLAY_NOW";
    static constexpr auto LOOSER = "LOOSER";
    static constexpr auto QUICK_RUMMY = "QUICK_RUMMY";
    static constexpr auto BUDDY_INVITE_POPUP = "BUDDY_INVITE_POPUP";
    /// Has no clip, and so is silent.
    static constexpr auto HUD_UPDATE = "HUD_UPDATE";

    explicit MainSoundManager(Token);

    /// Plays nothing while the stored sound setting is off or the level-up sound plays.
    void playSound(const QString& id, int loops = 0, double volume = 1, Milliseconds offset = 0,
                   bool resumeFade = true);
    void stopSound(const QString& id);
    void stopAllSound();
    void muteSound();
    void unMuteSound();
    /// Fades to half volume over a second, then stops.
    void fadeSound(const QString& id);

    /// True from the start of the level-up sound until it ends or is stopped.
    bool isLevelUpSoundPlaying() const;
};

/// The click of a button.
void playButtonSound();

} // namespace kardelo
