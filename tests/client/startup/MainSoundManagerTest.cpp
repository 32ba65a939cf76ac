/*
 * Checks which sounds get through the manager, by asking the shared player what is playing after
 * each request. Two things can hold a sound back: the stored setting, read again at every request,
 * and a level-up sound that is still playing. The last test follows a fade across a stop and a new
 * start.
 */
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/classes/LocalStorage.h"
#include "runtime/sound/SoundPlayer.h"
#include "support/RuntimeTest.h"

namespace kardelo {
namespace {

using Id = MainSoundManager;

struct MainSoundManagerTest : RuntimeTest {
    static bool isPlaying(const QString& id) { return SoundPlayer::getInstance()->isPlaying(id); }
    // Despite its name, the field is true when sound is on: with false stored, new sounds are
    // refused.
    static void storeSoundSetting(bool isOn) { LocalStorage::getInstance()->setUsersettings({._isMute = isOn}); }

    /// Asks for the sound, and tells whether it got through the gate.
    bool plays(const QString& id)
    {
        sounds->playSound(id);
        return isPlaying(id);
    }

    Ref<MainSoundManager> sounds = MainSoundManager::getInstance();
};

// A missing clip makes no error anywhere, so only this would show one.
TEST_F(MainSoundManagerTest, EveryIdButTheHudsHasAClip)
{
    for (const char* id : {Id::BG,        Id::SEND_GIFT,       Id::TAKE_SEAT,        Id::TIMER,
                           Id::TIMELOOP,  Id::CONGRATULATIONS, Id::CARDS_FLIP,       Id::CARD_SELECT,
                           Id::CARD_PICK, Id::CARD_MIX,        Id::CARD_DISCARD,     Id::BUY_RECIEVE_GIFT,
                           Id::BUTTON1,   Id::WINNER,          Id::DECLARATION_CARD, Id::BUY_CHIPS,
                           Id::JOIN_ROOM, Id::INBOX,           Id::PLAYER_TURN,      Id::TO_LOBBY,
                           Id::PLAY_NOW,  Id::LOOSER,          Id::QUICK_RUMMY,      Id::BUDDY_INVITE_POPUP,
                           Id::LEVEL_UP}) {
        EXPECT_TRUE(plays(id)) << id;
        sounds->stopAllSound();
    }
    // The HUD sound has no clip, and both playing and stopping it must pass without an error.
    EXPECT_FALSE(plays(Id::HUD_UPDATE));
    sounds->stopSound(Id::HUD_UPDATE);
}

TEST_F(MainSoundManagerTest, TheStoredSettingIsReadAtEveryPlay)
{
    EXPECT_TRUE(plays(Id::BG));
    // Turning the sound off refuses new sounds but doesn't stop the one that plays.
    storeSoundSetting(false);
    EXPECT_FALSE(plays(Id::WINNER));
    EXPECT_TRUE(isPlaying(Id::BG));

    storeSoundSetting(true);
    // Unmuting doesn't bring back a sound that was refused; it has to be asked for again.
    sounds->unMuteSound();
    EXPECT_FALSE(isPlaying(Id::WINNER));
    EXPECT_TRUE(plays(Id::WINNER));
}

TEST_F(MainSoundManagerTest, TheLevelUpSoundSilencesTheOthersOnlyWhileItPlays)
{
    // The level-up sound can run out, be stopped by itself or be stopped with all others, and each
    // way must lift the silence.
    const std::function<void()> endings[] = {
        [this] { advance(10'000); },
        [this] { sounds->stopSound(Id::LEVEL_UP); },
        [this] { sounds->stopAllSound(); },
    };
    for (const auto& endLevelUpSound : endings) {
        sounds->playSound(Id::LEVEL_UP, 1);
        EXPECT_TRUE(sounds->isLevelUpSoundPlaying());
        EXPECT_FALSE(plays(Id::BUTTON1));

        endLevelUpSound();
        EXPECT_TRUE(plays(Id::BUTTON1));
        // Otherwise the button sound would still be playing in the next round, and the check that
        // it is refused would fail.
        sounds->stopSound(Id::BUTTON1);
    }
}

TEST_F(MainSoundManagerTest, ALevelUpWithTheSoundOffSilencesNothing)
{
    // A refused level-up sound must not be remembered as playing, or it would block the others
    // once the setting is on again.
    storeSoundSetting(false);
    sounds->playSound(Id::LEVEL_UP, 1);
    storeSoundSetting(true);
    EXPECT_TRUE(plays(Id::BUTTON1));
}

TEST_F(MainSoundManagerTest, AFadeThatWasPausedGoesOnOnlyWhenAskedTo)
{
    for (const bool resumeFade : {true, false}) {
        sounds->playSound(Id::BG);
        sounds->fadeSound(Id::BG);
        advance(400);
        sounds->stopSound(Id::BG);

        // A fade lasts 1000 in all, and the 400 before the stop count if it is resumed: at 400 +
        // 599 = 999 the sound still plays, and one more ends it. Without resuming, it plays on.
        sounds->playSound(Id::BG, 1, 1, 0, resumeFade);
        advance(599);
        EXPECT_TRUE(isPlaying(Id::BG));
        advance(1);
        EXPECT_EQ(isPlaying(Id::BG), !resumeFade);
    }
}

} // namespace
} // namespace kardelo
