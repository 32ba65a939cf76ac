/*
 * Checks the score card in two situations: between the rounds of a pool game, where its count-down
 * leads to the next deal, and when something else closes it early. The first is reached by
 * dropping out at a real table; the second builds the cards directly and counts their closing
 * events.
 */
#include "client/common/controllers/PopupController.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/popups/scorecard/ScorecardPopup.h"
#include "journeys/table/TableJourney.h"

namespace kardelo {
namespace {

class ScoreCard : public TableJourney {
public:
    void dropOutOf(Length length, int size = 2)
    {
        // The bots win at once, so the round ends soon after the player has dropped, even with
        // others still playing.
        sitDownToPlay({.size = size, .bots = BotStyle::WinsAtOnce, .deals = {losingDeal()}}, length);
        drop();
        awaitScoreCard();
    }
};

class ScoreCardLook : public ScoreCard, public testing::WithParamInterface<Journey::Setup> {};

TEST_P(ScoreCardLook, BetweenRoundsItCountsDownAndThePlayerStays)
{
    startToLobby(GetParam());
    dropOutOf(POOL_101, 4);
    // The game goes on, so the card offers neither the way to the lobby nor any winnings.
    EXPECT_FALSE(findShown("btnGoToLobby"));
    EXPECT_FALSE(findShown("myWinnings"));
    EXPECT_TRUE(visibleTexts().contains(localised("next_round_text") + " 15 " + localised("seconds_text")));
    saveScreen("score-round");

    // After 14.5 of 15 seconds, half a second is left. It is shown rounded up as 1, with the
    // singular word, and the next 500 ms close the card.
    advance(14'500);
    EXPECT_TRUE(visibleTexts().contains(localised("next_round_text") + " 1 " + localised("second_text")));
    advance(500);
    EXPECT_FALSE(findShown<ScorecardPopup>());
    awaitDeal();
    EXPECT_EQ(server.count("gm.tolobby"), 0);
}

KARDELO_ON_EVERY_SCREEN(ScoreCardLook);

TEST_F(ScoreCard, OneThatIsClosedFromOutsideNeverEndsTheGame)
{
    startToLobby();
    // Merely creating another score card is enough to close the one on show.
    const std::function<void()> closers[] = {[] { PopupController::getInstance()->closeAllPopups(); },
                                             [] { make<ScorecardPopup>(); }};
    for (const auto& closeCard : closers) {
        const auto card = make<ScorecardPopup>();
        int endings = 0;
        card->addEventListener(GameEvent::CLOSE_SCOREPOPUP, this, [&] { ++endings; });
        card->init(2, localised("messages.e_GAME_LOST"));
        PopupController::getInstance()->add(card, true);

        closeCard();
        EXPECT_FALSE(findShown<ScorecardPopup>());
        // The wait gives a count-down that still ran in the closed card time to end; it must not
        // raise the event.
        advance(20'000);
        EXPECT_EQ(endings, 0);
    }
}

} // namespace
} // namespace kardelo
