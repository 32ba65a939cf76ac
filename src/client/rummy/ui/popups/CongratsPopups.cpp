/*
 * The caller first stores the kind, the level and the unlocks, and the popup shows them only at
 * the end of its opening. `playAnim()` starts the clip and watches its frames; on the last opening
 * frame `onFrame()` jumps to the frame of the kind, fills in the level and wires the buttons.
 * Until then neither button responds.
 */
#include "client/rummy/ui/popups/CongratsPopups.h"

#include "client/Global.h"
#include "client/common/utils/UIUtils.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/player/Player.h"
#include "runtime/core/Configuration.h"

namespace kardelo {

namespace {

// The frames right after it, 24 and 25, are the resting frames of the two kinds, so the clip has
// to be caught here before it plays on into them.
constexpr int LAST_OPENING_FRAME = 23;

} // namespace

CongratsPopups::CongratsPopups() : AnimPopup(RummyEmbeddedAssets::Popup_CongratsPopups)
{
    clip()->gotoAndStop(1);
    centerDesignOnScreen();
}

// Only stores the values. They are read when the opening ends, so a call after that changes
// nothing on the screen.
void CongratsPopups::LevelUpUnlockAchievementPopup(Kind kind, int level, const QString& firstUnlock,
                                                   const QString& secondUnlock)
{
    _kind = kind;
    _level = level;
    _firstUnlock = firstUnlock;
    _secondUnlock = secondUnlock;
}

void CongratsPopups::playAnim()
{
    // Listens before the clip starts, so that the watch covers the opening from its first frame.
    addEventListener(ENTER_FRAME, this, &CongratsPopups::onFrame);
    AnimPopup::playAnim();
}

void CongratsPopups::onFrame()
{
    if (clip()->currentFrame() != LAST_OPENING_FRAME)
        return;
    // The watch ends here, so the texts are filled and the badge is started just once for each
    // opening.
    removeEventListener(ENTER_FRAME, this, &CongratsPopups::onFrame);
    // The value of the kind is the frame number itself: `WITH_UNLOCKS` goes to 24, `LEVEL_ONLY` to
    // 25.
    clip()->gotoAndStop(_kind);
    showLevel();
    onTap("share_btn", this, &CongratsPopups::share);
    onTap("close_btn", this, &CongratsPopups::onClose);
}

void CongratsPopups::showLevel()
{
    const auto badge = _display->child<MovieClip>("LevelMc");
    badge->gotoAndStop(1);
    UIUtils::playAnim(badge);
    // The level is written in two clips nested inside the badge, and both have to show the same
    // number.
    for (const char* path : {"LvlAnimation.level_txt", "LevelClip.level_txt"})
        badge->child<TextField>(path)->setText(QString::number(_level));

    localise("title_txt", "level_up_title");
    localise("message_txt", _kind == WITH_UNLOCKS ? "level_up_unlocked" : "level_up_text");
    localise("share_btn", "share_btn");
    // `LevelUpPopup()` stores empty names, and for `LEVEL_ONLY` these two fields are not looked up
    // at all.
    if (_kind == WITH_UNLOCKS) {
        _display->child<TextField>("achievement1_txt")->setText(_firstUnlock);
        _display->child<TextField>("achievement2_txt")->setText(_secondUnlock);
    }
}

void CongratsPopups::onClose()
{
    dispatchEvent(GameEvent(GameEvent::NEW_PLAYER_HAS_QR_CHALLENGE_EVENT, true));
    close();
}

void CongratsPopups::share()
{
    const auto message = QString("%1 has just reached level %2 in  Kardelo. Join the action now!")
                             .arg(Global::player()->FacebookName(), QString::number(_level));
    const QString picture = Configuration::text("hosts/postPictures") + "/rummy/levelup.png";
    Communicator::getInstance()->sendRequest(PostOnWallRequest(message, "Im Blazing ahead!", picture, "Level Up"));
    close();
}

} // namespace kardelo
