/*
 * Plays random input against the hand and checks after each step that it still holds the right
 * cards. actAsPlayer() taps, presses, carries and releases, while actAsTable() deals, refreshes,
 * sorts, draws and discards, often in the middle of a drag. `_held` is the test's own list of the
 * cards that should be there, and `_isDown` tells whether a finger is pressed. The cards are
 * compared after every step, but the state of the groups only while no finger is down.
 */
#include "client/hand/HandTest.h"
#include "client/rummy/events/RummyGameEvent.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/Button.h"

#include <random>

namespace kardelo {

namespace {

/// A player who does anything at any time, at a table that interrupts at any time.
class RandomPlayTest : public HandTest, public testing::WithParamInterface<int> {
public:
    // Gives 0 to limit - 1, so the limit must be above zero. A seed repeats its run only as long
    // as no draw is added, dropped or reordered.
    int below(int limit) { return int(_random() % limit); }
    QString anyCardName() { return nameOf({1 + below(4), 1 + below(13)}); }
    Ref<KardeloCardView> anyCard() { return _held[below(int(_held.size()))]; }

    QPointF anyPoint()
    {
        if (const auto button = findShown<Button>(); button && below(3) == 0)
            return centerOf(button);
        // Three points in four fall on or near a held card, up to 39 pixels from its grip; the
        // rest fall anywhere on the screen.
        return below(4) ? gripOf(anyCard()) + QPointF(below(40), below(40)) : QPointF(below(960), below(640));
    }

    void newDeal()
    {
        QStringList names;
        while (names.size() < 13)
            names << anyCardName();
        // The names may repeat, so equal cards occur. A pressed finger stays down through the
        // deal, which is why `_isDown` is left alone.
        deal(names.join(' '), anyCardName());
        _held.clear();
        for (const auto& view : hand->cardViews())
            _held.push_back(view.cast<KardeloCardView>());
    }

    void remove(const Ref<KardeloCardView>& view)
    {
        hand->setWaitingToDiscard(false);
        hand->discardCard(view);
        // Erasing shifts the list, so the argument must not refer into it; anyCard() returns a
        // copy.
        std::erase(_held, view);
        EXPECT_FALSE(view->stage());
    }

    void actAsPlayer()
    {
        // A pressed finger is let go one time in three and otherwise moves on; a free one taps or
        // presses with equal chance.
        if (_isDown && below(3) == 0) {
            release(stage()->mousePosition());
            _isDown = false;
        } else if (_isDown) {
            carryTo(anyPoint(), 1 + below(3));
        } else if (below(2)) {
            tap(anyPoint());
        } else {
            press(anyPoint());
            _isDown = true;
        }
        // One time in four no frame passes, so that several inputs meet within one frame.
        advanceFrames(below(4) ? 1 : 0);
    }

    void actAsTable()
    {
        const int choice = below(20);
        if (choice == 0) {
            newDeal();
        } else if (choice < 3) {
            hand->refreshView();
        } else if (choice < 8) {
            hand->sort(below(2));
        } else if (choice < 11 && _isDown) {
            // A second finger presses another card.
            anyCard()->face()->dispatchEvent(PointerEvent(PointerEvent::PRESS));
        } else if (_held.size() == 13) {
            hand->setIsMyTurn(true);
            hand->setWaitingToDiscard(true);
            hand->addCard(_held.emplace_back(newCard(anyCardName())));
        } else {
            const auto offersBefore = offers.size();
            if (below(2))
                hand->isMovingLastPickedCard();
            remove(anyCard());
            // A card that the table takes itself must not cause an offer, even during a drag.
            EXPECT_EQ(offers.size(), offersBefore);
        }
    }

    void expectEveryCardOnce()
    {
        std::vector<Ref<KardeloCardView>> onStage;
        for (const auto& child : hand->getView()->children()) {
            // Dragged cards lie one level deeper, inside the floating group. Children that are not
            // cards turn into null and are erased before the comparison.
            for (const auto& object :
                 child.as<FloatingGroupView>() ? child.cast<Sprite>()->children() : std::vector{child})
                onStage.push_back(object.as<KardeloCardView>());
        }
        std::erase(onStage, nullptr);
        ASSERT_TRUE(std::ranges::is_permutation(onStage, _held)) << qPrintable(handText());
        ASSERT_EQ(hand->getNumberOfCards(), int(_held.size()));
    }

    void expectAtRest()
    {
        ASSERT_FALSE(hand->isDragging());
        for (const auto& view : hand->cardViews()) {
            ASSERT_TRUE(view->y() == 0 || view->y() == 145);
            // The flag on the card and the list of selected cards must agree, and no card may be
            // listed twice.
            ASSERT_EQ(view->cardSelected(), std::ranges::count(hand->selectedCards(), view) == 1);
        }
        int melds = 0;
        ASSERT_EQ(hand->getModel()->getNumChildren(), hand->getNumChildren());
        for (const auto& group : hand->groups()) {
            const int size = group->getNumChildren();
            ASSERT_GT(size, 0);
            ASSERT_EQ(int(group->cardData().size()), size);
            // Judges the group anew, to catch a level left over from before a change. Groups of
            // fewer than three cards must have no level.
            const int fresh =
                group->getModel().cast<RummyLogicalGroupModel>()->judge(RummyHandCardsController::joker());
            ASSERT_EQ(group->sortLevel(), size < 3 ? Sorter::LEVEL_NONE : fresh) << qPrintable(handText());
            melds += group->isMeld();
        }
        // "ure S" matches both pure and impure captions, for sequences and sets, so there must be
        // one for each meld.
        ASSERT_EQ(captions().filter("ure S").size(), melds);
    }

    bool isFingerDown() const { return _isDown; }

private:
    std::mt19937 _random{unsigned(GetParam())};
    std::vector<Ref<KardeloCardView>> _held;
    bool _isDown = false;
};

TEST_P(RandomPlayTest, NoCardIsLostDoubledOrStranded)
{
    hand->addEventListener(RummyGameEvent::MELD_AREA_CARD_DISCARD, this, [this] {
        EXPECT_TRUE(hand->waitingToDiscard());
        // Half of the offers are taken at once, while the hand is still busy sending the event.
        if (hand->getNumberOfCards() == 14 && below(2))
            remove(offers.back().card);
    });

    newDeal();
    int interruptedDrags = 0;
    for (int step = 0; step < 1200; ++step) {
        SCOPED_TRACE(step);
        if (below(7) == 0) {
            interruptedDrags += hand->isDragging();
            EventLoop::runTurn([this] { actAsTable(); });
        } else {
            actAsPlayer();
        }
        // A failed assertion only leaves the helper, so this wrapper is needed to stop the test
        // itself.
        ASSERT_NO_FATAL_FAILURE(expectEveryCardOnce());
        if (!isFingerDown()) {
            ASSERT_NO_FATAL_FAILURE(expectAtRest());
        }
    }
    // Guards against a run in which the table hardly ever met a drag, which would prove little.
    EXPECT_GT(interruptedDrags, 10);
}

// The end is not included, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(1, 5));

} // namespace

} // namespace kardelo
