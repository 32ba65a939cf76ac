/*
 * Plays the animation that deals the cards and checks which stretches of its timeline run, which
 * cards lie face up and when it reports its end. The fixture sets the joker once, start puts a
 * fresh deal on the stage, and playTo and faces read its clip and its card holders. Time moves
 * only when a test advances it, so a deal can be looked at halfway through a reveal or removed
 * before it.
 */
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/coreextensions/rummygame/HandRegistrations.h"
#include "client/rummy/coreextensions/rummygame/controller/RummyHandCardsController.h"
#include "client/rummy/coreextensions/rummygame/view/KardeloCardView.h"
#include "client/rummy/ui/screens/game/CardDealerAnimation.h"
#include "support/ArtTest.h"

namespace kardelo {
namespace {

class DealAnimation : public ArtTest {
protected:
    DealAnimation()
    {
        loadBundles({"Lobby", "Gameplay"});
        registerHandControllers();
        // The joker has to be set before start, which hands it to each new deal.
        RummyHandCardsController::setJoker(make<KardeloCardModel>(9, CardModel::SUIT_CLUB));
        stage()->addChild(RummyAssetManager::getInstance()->getAsset("CardTable")->child("bg"));
    }

    void start(const std::vector<int>& seats)
    {
        // A test may start several deals in a row; the former one leaves the stage so that only
        // one plays.
        if (deal)
            deal->removeFromParent();
        deal = stage()->addChild(make<CardDealerAnimation>(seats, RummyHandCardsController::joker()));
        deal->lastcard_info = make<KardeloCardModel>(CardModel::RANK_K, CardModel::SUIT_DIAMOND);
        // The hand runs from rank 1 to 13 in order, so a partial reveal can be read off as "A 2
        // 3". The suits go round with the rank: 1 gives 2, 3 gives 4, and 4 gives 1 again.
        for (int rank = 1; rank <= 13; ++rank)
            deal->cardsArr.push_back(make<KardeloCardModel>(rank, rank % 4 + 1));
        deal->addEventListener(Event::COMPLETE, this, [this] { ++completions; });
        completions = 0;
    }

    /// Plays until a label is reached, and gives the labels that were on show, in order.
    QString playTo(const QString& label)
    {
        QStringList labels;
        // The limit of 300 frames ends the loop if the label never comes; the result then lacks it
        // and the comparison fails. A label that lasts for several frames is noted once.
        for (int frame = 0; frame < 300 && !labels.contains(label); ++frame) {
            advanceFrames();
            if (!labels.endsWith(deal->clip()->currentLabel()))
                labels.append(deal->clip()->currentLabel());
        }
        return labels.join(' ');
    }

    QString faces(const QString& holder) const
    {
        QStringList names;
        for (const auto& child : deal->display()->child<Sprite>(holder)->children()) {
            // Cards that are face down are skipped, so a holder with no open card gives an empty
            // string.
            if (const auto card = child.as<KardeloCardView>(); card && card->open())
                names.append(card->model()->rankName());
        }
        return names.join(' ');
    }

    Ref<CardDealerAnimation> deal;
    int completions = 0;
};

TEST_F(DealAnimation, DealsFaceDownThenTurnsUpTheJokerAndTheHand)
{
    start({0, 1, 2, 3, 4});
    advanceFrames(20);
    saveScreen("deal-1-own-hand");
    playTo("Distrubting_04");
    advanceFrames(12);
    saveScreen("deal-2-seats");
    EXPECT_EQ(faces("deck0") + faces("joker"), "");

    playTo("joker_card");
    EXPECT_EQ(faces("joker"), "9");
    EXPECT_EQ(faces("lastDiscardedCard"), "K");
    playTo("card_Sequence");
    EXPECT_EQ(faces("deck0"), "");
    // Long enough for three cards of the thirteen: the hand is turned up one card at a time, and
    // the end is not reported before the last.
    advance(105);
    EXPECT_EQ(faces("deck0"), "A 2 3");
    EXPECT_EQ(completions, 0);

    advance(5000);
    EXPECT_EQ(faces("deck0"), "A 2 3 4 5 6 7 8 9 10 J Q K");
    EXPECT_EQ(completions, 1);
    saveScreen("deal-3-end");
}

TEST_F(DealAnimation, PlaysOnlyTheStretchesOfTheSeatsThatAreTaken)
{
    // Each case gives the seats, the stretches expected between the fixed ones, and the decks that
    // stay visible. Seat 2 brings Distrubting_03 and seat 4 Distrubting_05, in seat order even
    // when given as 4, 0, 2. The last case shows that a repeated seat plays once and that seat 9
    // is passed over.
    const std::tuple<std::vector<int>, QString, QString> cases[] = {
        {{}, "", ""},
        {{4, 0, 2}, "Distrubting_03 Normal_Position Distrubting_05 ", "24"},
        {{1, 3}, "Distrubting_04 ", "3"},
        {{0, 1, 1, 9}, "Distrubting_02 ", "1"},
    };
    for (const auto& [seats, stretches, decks] : cases) {
        start(seats);
        EXPECT_EQ(playTo("end_frame"),
                  "Distrubting_01 " + stretches + "Keeping_Cards_Back joker_card card_Sequence end_frame");
        for (const QString seat : {"1", "2", "3", "4"})
            EXPECT_EQ(isShown(deal->display()->child("deck" + seat)), decks.contains(seat));
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(DealAnimation, RevealsAndReportsNothingOnceItIsRemoved)
{
    start({0, 1});
    playTo("card_Sequence");
    // Removed after the reveal has been reached but before the first card is turned, so a timer
    // left running would show up in either check.
    deal->removeFromParent();
    advance(5000);
    EXPECT_EQ(faces("deck0"), "");
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace kardelo
