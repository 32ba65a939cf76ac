/*
 * Runs the player's side of a rummy round: it listens to the hand, the two decks and the table's
 * buttons, and enables them according to whose turn it is. A drawn card is remembered in
 * `_lastPickedCard` and a discard that the server has not confirmed in `_unconfirmedDiscard`. When
 * a turn ends, these two decide what is undone, so that the hand agrees with the server again.
 * `init()` must come first, since nearly everything else goes through the hand it stores.
 * `cleanupForNextRound()` resets the state between rounds, while `cleanUp()` detaches the
 * listeners.
 */
#include "client/rummy/controllers/RummyGameController.h"

#include "client/Global.h"
#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/controllers/SFSEventsHandler.h"
#include "client/rummy/core/sorter/SortTypes.h"
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneHandCardsController.h"
#include "client/rummy/coreextensions/rummygame/view/KardeloCardView.h"
#include "client/rummy/events/RummyGameEvent.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/screens/game/GameScreen.h"
#include "client/rummy/ui/screens/game/PlayerSeat.h"
#include "client/rummy/ui/screens/game/Table.h"
#include "client/rummy/ui/screens/game/rummygame/Deck.h"
#include "client/rummy/ui/screens/game/rummygame/Joker.h"
#include "client/rummy/ui/screens/game/rummygame/MeldArea.h"
#include "client/rummy/ui/screens/game/rummygame/RummyGameView.h"

namespace kardelo {

namespace {

constexpr auto MISSED_TURN = "Oops! You missed your turn as you didn't play in time.";

// What the demo's server is told about a sort.
constexpr int SORTED_BY_SEQUENCE = 1;
constexpr int SORTED_BY_SET = 2;

} // namespace

// The view is held weakly, so this controller does not keep it alive; the view has to exist
// whenever a method reaches the table or decks through it.
RummyGameController::RummyGameController(const WeakRef<RummyGameView>& view) : _view(view) {}

void RummyGameController::init(const Hand& hand)
{
    using Self = RummyGameController;
    _meldAreaController = hand;
    hand->addEventListener(RummyGameEvent::CARD_DOUBLE_CLICK, this, &Self::cardDoubleClickListener);
    hand->addEventListener(RummyGameEvent::CARDS_UPDATE, this, &Self::cardsUpdateListener);
    for (const auto& deck : decks()) {
        deck->addEventListener(RummyGameEvent::DECK_CARD_CLICK, this, &Self::deckCardClickListener);
        deck->addEventListener(RummyGameEvent::DECK_UNDERLAY_CLICK, this, &Self::deckUnderlayClickListener);
    }
    table()->addEventListener(RummyGameEvent::DECLARE_BTN_CLICK, this, &Self::declareBtnClickListener);
    table()->addEventListener(RummyGameEvent::SUBMIT_BTN_CLICK, this, &Self::submitBtnClickListener);
    table()->addEventListener(RummyGameEvent::SORT_BTN_CLICK, this, &Self::sortBtnClickListener);
}

void RummyGameController::setIsMyTurn(bool isMyTurn)
{
    // Hand, decks and drop button follow the turn both ways. The declare button is only switched
    // off here: the start of a turn does not enable it.
    _isMyTurn = isMyTurn;
    table()->setDropBtnEnabled(isMyTurn);
    _meldAreaController->setIsMyTurn(isMyTurn);
    setDecksEnabled(isMyTurn);
    if (isMyTurn) {
        // Cleared at the start of the player's turn and not at its end, so the mark of a draw
        // outlasts the turn in which it was made.
        _pickedForTheRound = false;
    } else {
        table()->setDeclareBtnEnabled(false);
        setWaitingToDiscard(false);
    }
}

void RummyGameController::startGame(int turnSeat, const Card& /*openCard*/, const Card& /*jokerCard*/,
                                    const std::vector<Card>& /*cards*/, int /*round*/)
{
    _view->setEnabled(true);
    _view->meldArea()->setEnabled(true);
    _view->joker()->setEnabled(true);
    // Comes last, after the view and its parts have been enabled, so that the turn has the final
    // say over the decks and buttons. Of the arguments only the seat matters here.
    setIsMyTurn(turnSeat == screen()->mySeatNum());
}

void RummyGameController::updateOpenDeck(const Card& card)
{
    _view->openDeck()->updateCard(card);
}

void RummyGameController::endTurn(bool wasTurnMissed, const Card& discard, int /*nextSeat*/)
{
    // Notes the stage last reached, for the log entry below. The values are labels and need not be
    // consecutive.
    int line = 0;
    try {
        setDecksEnabled(false);
        line = 1;
        closeShowConfirmation();
        // The server never began a show that it was asked for too late.
        if (_showFlowState == SHOW_WAITING_TO_DISCARD)
            abandonShow();
        // The record is cleared whether or not the turn was missed, so it cannot leak into a later
        // turn. It is undone only after a miss; otherwise the discard stands.
        if (const auto sent = std::exchange(_unconfirmedDiscard, std::nullopt); sent && wasTurnMissed)
            undoLateDiscard(*sent);
        line = 3;
        // Must follow the undoing of a late discard, which can bring the hand back above its
        // limit. A hand of exactly CARDS_IN_HAND has already given up a card, so nothing is taken
        // from it.
        if (_lastPickedCard && _meldAreaController->getNumberOfCards() > CARDS_IN_HAND)
            takeBackDrawnCard();
        _lastPickedCard = nullptr;
        line = 12;
        // Runs after `takeBackDrawnCard()`, which puts its own card on the open deck, so the
        // discard passed in is the last one set.
        updateOpenDeck(discard);
    } catch (const std::exception& error) {
        Utilities::logError("RummyGameController.endTurn, Line - #" + QString::number(line), error);
    }
}

void RummyGameController::undoLateDiscard(const Discard& late)
{
    abandonShow();
    _view->setEnabled(true);
    // The card returns as a new view of the same model, not as the view that was discarded.
    const auto returned = newViewOf(late.card->model());
    _meldAreaController->addCard(returned);
    // The drawn card must be known by the view that is now in the hand, or `takeBackDrawnCard()`
    // would remove the wrong object. If the player drew a five and threw that same five, the new
    // view is remembered; if a king was thrown instead, the king returns and the five remains the
    // card to give back.
    if (late.drawn)
        _lastPickedCard = late.drawn == late.card ? returned : late.drawn;
}

void RummyGameController::takeBackDrawnCard()
{
    // Needs a drawn card to be set, as `endTurn()` checks. The member is emptied first, so the
    // steps below already see no drawn card.
    const auto card = std::exchange(_lastPickedCard, nullptr);
    // No drag may end in an offer any more, and whatever is being dragged goes back into the hand first.
    _meldAreaController->isMovingLastPickedCard();
    setWaitingToDiscard(false);
    _meldAreaController->removeCard(card);

    // A player who has dropped out after the draw gives the card back too, but has missed nothing.
    if (!mySeat()->isPlayerDroped())
        screen()->showCallOut(MISSED_TURN);
    MainSoundManager::getInstance()->stopSound(MainSoundManager::TIMELOOP);
    updateOpenDeck(card->model());
}

void RummyGameController::sortBtnClickListener(const RummyGameEvent& event)
{
    const int kind = event.eventData()["type"].toInt();
    _meldAreaController->sort(kind);
    if (!Global::get().isDemoSort)
        return;

    // Any kind other than SEQUENCE is reported as a sort by set.
    if (kind == SortTypes::SEQUENCE) {
        SFSEventsHandler::getInstance()->demoSortSeqRequest(SORTED_BY_SEQUENCE);
    } else {
        hideDemoSortPrompt();
        SFSEventsHandler::getInstance()->demoSortSetRequest(SORTED_BY_SET);
    }
    // Only the first sort of each prompt is reported. The flag falls last because
    // `hideDemoSortPrompt()` does nothing once it is false.
    Global::get().isDemoSort = false;
}

void RummyGameController::hideDemoSortPrompt() const
{
    if (!Global::get().isDemoSort)
        return;
    screen()->showNoArrow();
    screen()->showNosortSetBtn();
}

void RummyGameController::cleanUpForScoreCard()
{
    // Empties the hand only; the drawn card, the pending discard and the turn are left for
    // `cleanupForNextRound()`.
    _meldAreaController->removeAllChildren();
}

void RummyGameController::cleanupForNextRound()
{
    guarded("RummyGameController.cleanupForNextRound", [&] {
        abandonShow();
        _meldAreaController->removeAllChildren();
        _lastPickedCard = nullptr;
        _unconfirmedDiscard.reset();
        // Reset by hand, because `setIsMyTurn(false)` below leaves this flag alone.
        _pickedForTheRound = false;
        setIsMyTurn(false);
    });
}

void RummyGameController::cleanUp()
{
    abandonShow();
    // Mirrors `init()`: whatever gets a listener there has to be released here too.
    _meldAreaController->removeEventListeners(this);
    for (const auto& deck : decks())
        deck->removeEventListeners(this);
    table()->removeEventListeners(this);
}

Ref<GameScreen> RummyGameController::screen() const
{
    return _view->screen();
}

Ref<Table> RummyGameController::table() const
{
    return screen()->table();
}

Ref<PlayerSeat> RummyGameController::mySeat() const
{
    return screen()->seats().at(screen()->mySeatNum());
}

std::array<Ref<Deck>, 2> RummyGameController::decks() const
{
    return {_view->openDeck(), _view->closedDeck()};
}

void RummyGameController::setDecksEnabled(bool enabled) const
{
    for (const auto& deck : decks())
        deck->setCardEnabled(enabled);
}

void RummyGameController::callOut(const QString& key) const
{
    screen()->showCallOut(localised(key));
}

} // namespace kardelo
