/*
 * Breaks the link between client and game server, by closing it or by letting it go silent, and
 * checks that the player is told. One test counts the frames of an undisturbed start, then starts
 * again to fail at each of them in turn. The others walk into a visit, break the link there and
 * expect the notice.
 */
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "faults/FaultJourney.h"
#include "runtime/core/Application.h"
#include "runtime/room/Channel.h"

namespace kardelo {
namespace {

// One beat beyond the quiet ones that the channel counts.
constexpr Milliseconds LONGEST_SILENCE = (room::Channel::MAX_QUIET_BEATS + 1) * room::Channel::HEARTBEAT_INTERVAL;

class CutLink : public FaultJourney {
public:
    /// The notice has to outlast whatever the table still had in mind.
    void expectLastingNotice()
    {
        constexpr Milliseconds LONGEST_COUNT_DOWN = 35'000;
        ASSERT_TRUE(showsNotice());
        // One situation leaves a card held at this very point, so the finger has to let go first.
        release({480, 320});
        advance(LONGEST_COUNT_DOWN);
        ASSERT_TRUE(showsNotice());
        EXPECT_FALSE(Application::hasExited());
        tap(stage()->screenRect().center());
        EXPECT_TRUE(Application::hasExited());
    }
};

TEST_F(CutLink, AtAnyFrameOfTheStartUpGivesTheSignOrTheNotice)
{
    int frames = 0;
    int fatalFrame = 0;
    bool isSilent = false;
    relay.toClient = [&](const QByteArray& frame) {
        // The relay filters a frame before it checks its own state, so the fatal frame is itself
        // lost. In the first start fatalFrame is 0, which no count matches.
        if (++frames == fatalFrame)
            isSilent ? relay.fallSilent() : relay.cut();
        return frame;
    };
    startToLobby();
    const int framesOfAStart = frames;
    EXPECT_GE(framesOfAStart, 5);

    for (const bool silence : {false, true}) {
        isSilent = silence;
        for (fatalFrame = 1; fatalFrame <= framesOfAStart; ++fatalFrame) {
            abandon();
            frames = 0;
            launch();
            // A silent relay still filters what the server sends, so the count can run past the
            // fatal frame.
            await("the cut", [&] { return frames >= fatalFrame; });
            advance(isSilent ? LONGEST_SILENCE : 1000);
            EXPECT_TRUE(isStartUpOver() ? showsNotice() : showsSign())
                << (isSilent ? "silent" : "closed") << " at frame " << fatalFrame;
        }
    }
    // The filter refers to locals of this test, and the relay outlives them.
    relay.toClient = {};
    acceptErrors();
}

TEST_F(CutLink, AtAnyStageOfAVisitGivesTheNotice)
{
    for (const Situation& situation : Situation::all()) {
        SCOPED_TRACE(situation.name);
        startToLobby();
        situation.reach(*this);
        relay.cut();
        settle();
        expectLastingNotice();
        quit();
    }
}

TEST_F(CutLink, SilenceWhileAnAnswerIsAwaitedGivesTheNotice)
{
    startToLobby();
    tapNamed("btnPlay");
    await("the finder", [] { return bool(findShown("playnow_btn")); });
    relay.fallSilent();
    tapNamed("playnow_btn");
    advance(LONGEST_SILENCE);
    EXPECT_TRUE(showsNotice());

    restartToLobby();
    sitDownToPlay({.seatedBots = 1, .deals = {winningDeal()}});
    relay.fallSilent();
    tap(table()->closedDeck->card());
    tap(screen()->back2Lobby());
    confirm(GeneralPopup::CONFIRM_LEAVE);
    advance(LONGEST_SILENCE);
    expectLastingNotice();
}

} // namespace
} // namespace kardelo
