/*
 * Plays a short clip on the shared player and checks when it ends and how loud it gets. Endings
 * are collected by an event listener as the test moves the time on, and loudness is the peak of
 * the mixed samples.
 */
#include "runtime/sound/SoundPlayer.h"
#include "support/RuntimeTest.h"

namespace kardelo {
namespace {

struct Sounds : RuntimeTest {
    Sounds()
    {
        // This clip is one second long, with a tick at its start and one in its middle.
        player->add("tick", "TimeLoop");
        player->addEventListener(SoundEvent::ENDED, this, [this](const SoundEvent& event) { ended += event.id(); });
    }

    int peakOfNextHalfSecond()
    {
        std::vector<qint16> samples(Wave::SAMPLE_RATE / 2);
        player->mix(samples);
        return std::ranges::max(samples);
    }

    Ref<SoundPlayer> player = SoundPlayer::getInstance();
    QString ended;
};

TEST_F(Sounds, ASoundEndsAfterItsLoopsAndIsNotRestartedMeanwhile)
{
    // Each loop starts at 500 of the clip's 1000 milliseconds, so three loops last 1500. The
    // second `play` at 1499 must not put that end off.
    player->play("tick", 1, 500, 3);
    advance(1499);
    player->play("tick");
    EXPECT_EQ(ended, "");
    advance(1);
    EXPECT_EQ(ended, "tick");
    EXPECT_FALSE(player->add("tick", "Winner"));
    EXPECT_THROW(player->play("unknown"), Error);
}

TEST_F(Sounds, MutingKeepsTheVolumeAndAFadeLowersIt)
{
    player->play("tick", 1, 500, 10);
    const int full = peakOfNextHalfSecond();
    EXPECT_GT(full, 1000);

    player->setMuted(true);
    EXPECT_EQ(peakOfNextHalfSecond(), 0);
    player->setMuted(false);
    EXPECT_EQ(peakOfNextHalfSecond(), full);

    player->fade("tick", 0.5, 1000, true);
    // Halfway from 1 to 0.5 the volume is 0.75. The ten loops would last 5 seconds, so the end
    // after one second comes from the fade.
    advance(500);
    EXPECT_NEAR(peakOfNextHalfSecond(), full * 0.75, 1);
    advance(500);
    EXPECT_EQ(ended, "tick");
}

} // namespace
} // namespace kardelo
