/*
 * Steers a clip's timeline from its labels, one look per frame. The phases follow each other in
 * one direction: the own hand is dealt, each occupied seat has its stretch played, and then the
 * cards are turned up. The card data may be filled in while the clip is already running, so it is
 * read as late as the moment a card is turned.
 */
#include "client/rummy/ui/screens/game/CardDealerAnimation.h"

#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/coreextensions/rummygame/view/KardeloCardView.h"
#include "client/rummy/utils/RummyUtilities.h"
#include "runtime/display/PropertyTween.h"

namespace kardelo {

namespace {

constexpr size_t HAND_SIZE = 13;
constexpr double CARD_STEP = 44;
constexpr Milliseconds REVEAL_STAGGER = 10;
constexpr Milliseconds REVEAL_TIME = 70;
constexpr auto ALL_DEALT = "Keeping_Cards_Back";

/// The labels of the piece of the timeline that deals to one seat.
struct Stretch {
    const char* start;
    const char* end;
    // Stands for the start where a stretch has no label in its middle, so that the check in
    // dealOtherSeats() needs no special case.
    const char* halfway = start;
};

/// By seat, less one.
constexpr std::array<Stretch, 4> STRETCHES{{{"Distrubting_02", "End_02"},
                                            {"Distrubting_03", "Normal_End", "Normal_Position"},
                                            {"Distrubting_04", "End_04"},
                                            {"Distrubting_05", ALL_DEALT}}};

QString deckOf(int seat)
{
    return "deck" + QString::number(seat);
}

Ref<KardeloCardView> addCardBack(const Ref<Sprite>& holder)
{
    const auto view = holder->addChild(RummyUtilities::getCard());
    view->setJokerHighlightEnabled(false);
    view->setOpen(false);
    return view;
}

void turnUp(KardeloCardView& view, const Ref<KardeloCardModel>& card)
{
    if (card)
        view.init(card);
}

} // namespace

CardDealerAnimation::CardDealerAnimation(std::vector<int> seats, const Ref<KardeloCardModel>& joker)
    : KardeloSprite(RummyEmbeddedAssets::GameScreen_CardDealerAnimation),
      _joker(joker),
      _jokerView(addCardBack(_display->child<Sprite>("joker")))
{
    std::ranges::sort(seats);
    // Skips index 0, the own seat, which the sort has put first. Seats {3, 0, 1} leave 1 and 3.
    // Numbers without a stretch are dropped, as they would index past the table.
    for (size_t index = 1; index < seats.size(); ++index) {
        if (seats[index] >= 1 && seats[index] <= std::ssize(STRETCHES))
            _seats.push_back(seats[index]);
    }

    setEnabled(false);
    clip()->gotoAndPlay(1);
    addEventListener(ENTER_FRAME, this, &CardDealerAnimation::step);
    addEventListener(REMOVED_FROM_STAGE, this, &CardDealerAnimation::onRemoved);
}

void CardDealerAnimation::cleanUp()
{
    onRemoved();
    KardeloSprite::cleanUp();
}

void CardDealerAnimation::step()
{
    // The deck need not be in the clip yet, so this is tried on each frame until it is. An empty
    // _handViews means that the cards are still to be made.
    if (_handViews.empty() && _display->findChild(deckOf(0)))
        createCards();

    // One phase may hand over to the next within a frame, so that no frame of a skipped stretch is ever seen.
    if (_phase == Phase::OwnHand)
        dealOwnHand();
    if (_phase == Phase::OtherSeats)
        dealOtherSeats();
    if (_phase == Phase::Reveal)
        reveal();
}

void CardDealerAnimation::createCards()
{
    // The backs overlap at a step of 44, from x = 0 for the first to 528 for the thirteenth.
    for (size_t index = 0; index < HAND_SIZE; ++index)
        _handViews.emplace_back(addCardBack(_display->child<Sprite>(deckOf(0))))->setX(CARD_STEP * index);
    _openCardView = addCardBack(_display->child<Sprite>("lastDiscardedCard"));
    turnUp(*_openCardView, lastcard_info);
}

void CardDealerAnimation::dealOwnHand()
{
    if (clip()->currentLabel() != "Distrubting1_End")
        return;
    // Each deck is shown again when its seat's turn comes; those of empty seats stay hidden.
    for (int seat = 1; seat <= std::ssize(STRETCHES); ++seat)
        _display->child(deckOf(seat))->setVisible(false);
    _phase = Phase::OtherSeats;
}

void CardDealerAnimation::dealOtherSeats()
{
    const QString label = clip()->currentLabel();
    // Several entries can go at once if a seat was listed twice. With seats 1 and 3, "End_02"
    // removes 1 and the clip jumps to "Distrubting_04"; "End_04" removes 3 and leads to the
    // reveal.
    while (!_seats.empty() && label == STRETCHES[_seats.front() - 1].end)
        _seats.pop_front();
    if (_seats.empty()) {
        clip()->gotoAndPlay(ALL_DEALT);
        _phase = Phase::Reveal;
        return;
    }

    const Stretch& stretch = STRETCHES[_seats.front() - 1];
    _display->child(deckOf(_seats.front()))->setVisible(true);
    // Jumps only if the clip is not yet in this seat's stretch; otherwise it would start over on
    // every frame.
    if (label != stretch.start && label != stretch.halfway)
        clip()->gotoAndPlay(stretch.start);
}

void CardDealerAnimation::reveal()
{
    const QString label = clip()->currentFrameLabel();
    if (label == ALL_DEALT) {
        // A second try, for an open card that was not known when the views were made.
        turnUp(*_openCardView, lastcard_info);
    } else if (label == "joker_card") {
        turnUp(*_jokerView, _joker);
    } else if (label == "card_Sequence") {
        for (size_t index = 0; index < _handViews.size(); ++index) {
            // The tween changes no property and only measures time. The first card turns after 10
            // + 70 = 80 ms, the thirteenth after 130 + 70 = 200 ms.
            PropertyTween::start(_handViews[index], REVEAL_TIME,
                                 {.delay = REVEAL_STAGGER * Milliseconds(index + 1),
                                  .onComplete = {this, [this, index] { revealCard(index); }}});
        }
    } else if (label == "end_frame") {
        // Stops first, so that no further step runs whatever the listeners do with the animation.
        stopStepping();
        dispatchEvent(Event(Event::COMPLETE));
    }
}

void CardDealerAnimation::revealCard(size_t index)
{
    // The delay may outlast the views, which onRemoved() clears, and the hand may hold fewer cards
    // than there are views.
    if (index >= _handViews.size() || index >= cardsArr.size())
        return;
    turnUp(*_handViews[index], cardsArr[index]);
    _handViews[index]->setJokerHighlightEnabled(true);
}

void CardDealerAnimation::stopStepping()
{
    removeEventListeners(ENTER_FRAME, this);
    // Both cleanUp() and the removal from the stage lead here, possibly one after the other, so
    // the clip may be gone.
    if (_display)
        clip()->stop();
}

void CardDealerAnimation::onRemoved()
{
    stopStepping();
    _handViews.clear();
}

} // namespace kardelo
