/*
 * Runs the end of a round, either through the player's own show or in answer to another's. The own
 * show goes from the Declare button through a confirmation to onShowInit(), which puts up a
 * discard slot and starts a clock. A discard by the player or by the clock then leads to
 * discardIntoSlot(), whose glow ends in declareShow(). _showFlowState moves along with these steps
 * and decides where a discarded card goes. After another player's show, askToDeclare() asks for
 * the hand and submitCards() sends it without a discard.
 */
#include "client/rummy/controllers/RummyGameController.h"

#include "client/Global.h"
#include "client/common/controllers/PopupController.h"
#include "client/common/controllers/TimerManager.h"
#include "client/common/controllers/TweenManager.h"
#include "client/common/utils/Guarded.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneHandCardsController.h"
#include "client/rummy/coreextensions/rummygame/view/KardeloCardView.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/externals/sfs/requests/TableRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/screens/game/GameScreen.h"
#include "client/rummy/ui/screens/game/PlayerSeat.h"
#include "client/rummy/ui/screens/game/Table.h"
#include "client/rummy/ui/screens/game/rummygame/DiscardAreaDisplay.h"
#include "client/rummy/ui/screens/game/rummygame/Joker.h"
#include "client/rummy/ui/screens/game/rummygame/MeldArea.h"
#include "client/rummy/ui/screens/game/rummygame/RummyGameView.h"

namespace kardelo {

namespace {

constexpr int SHOW_SECONDS = 30;
// 30 * 1000 gives 30000 milliseconds, so that timerListener() and the slot's count-down, which is
// given in seconds, run for the same time.
constexpr Milliseconds SHOW_TIME = SHOW_SECONDS * 1000;

/// The glow rises and falls twice.
constexpr int GLOW_PHASES = 4;
// Four phases of 500 ms hold declareShow() back for about two seconds.
constexpr Milliseconds GLOW_PHASE_TIME = 500;

GlowFilter slotGlow(double level)
{
    // Opacity and blur grow together: a level of 0.5 gives an alpha of 0.5 and a blur of 2.5, and
    // at level 0 the glow is invisible.
    return {.color = 0x99FF00, .alpha = level, .blurX = 5 * level, .blurY = 5 * level, .strength = 2, .quality = 1};
}

QString submitRequest(const QString& winnerName)
{
    // The dealer's line puts the verdict directly after the name, so it may bring a blank of its own.
    constexpr QChar ZERO_WIDTH_SPACE(0x200B);
    const QString verdict = localised("messages.ValidShowSubmitted").remove(ZERO_WIDTH_SPACE).trimmed();
    return winnerName + ' ' + verdict + ' ' + localised("messages.SubmitCardsForEvaluation");
}

void stopHurrySound()
{
    MainSoundManager::getInstance()->stopSound(MainSoundManager::TIMELOOP);
}

} // namespace

bool RummyGameController::canDeclare() const
{
    // Thirteen cards are to be grouped and one given up, so a hand that has not received its drawn
    // card cannot declare, however good it is.
    if (_meldAreaController->getNumberOfCards() < CARDS_AFTER_DRAW)
        return false;
    return guarded("RummyGameController.canDeclare()", [&] {
        int groupedCards = 0;
        int pureSequences = 0;
        int impureSequences = 0;
        // Cards count only in groups that are melds. A pure sequence of 4, an impure one of 3 and
        // two other melds of 3 make 13 grouped cards with one left over; one pure and one impure
        // sequence add up to 2, so the hand passes. Two impure sequences without a pure one fail.
        for (const auto& group : _meldAreaController->groups()) {
            groupedCards += group->isMeld() ? group->getNumChildren() : 0;
            pureSequences += group->sortLevel() == Sorter::LEVEL_SEQ;
            impureSequences += group->sortLevel() == Sorter::LEVEL_SEQ_IMPURE;
        }
        return groupedCards >= CARDS_IN_HAND && pureSequences > 0 && pureSequences + impureSequences > 1;
    });
}

void RummyGameController::cardsUpdateListener() const
{
    const bool isComplete = canDeclare();
    table()->toggleBtn(isComplete ? Table::BTN_DECLARE : Table::BTN_DROP);
    table()->setDeclareBtnEnabled(isComplete);
}

void RummyGameController::declareBtnClickListener()
{
    // Comes before the checks below, so the demo's arrow goes away even when the tap leads no
    // further.
    if (Global::get().isDemoSort) {
        screen()->showNoArrow();
        _meldAreaController->enableCardMovement(false, DEMO_LAST_DISCARD);
    }
    // Once a show has begun, another tap must not ask for confirmation and send a second show
    // request.
    if (_showFlowState != SHOW_NOT_INITIALIZED)
        return;
    if (_meldAreaController->getNumberOfCards() < CARDS_IN_HAND)
        return callOut("messages.InitShowError");

    // A second tap can come before the first confirmation has had its turn in the queue.
    closeShowConfirmation();
    showConfirmation = make<GeneralPopup>();
    showConfirmation->ShowPopup(GeneralPopup::CONFIRM_DECLARE, localised("messages.e_SUBMIT_CARD"),
                                {this, &RummyGameController::onShowInit});
    PopupController::getInstance()->add(showConfirmation);
}

void RummyGameController::closeShowConfirmation()
{
    if (const auto confirmation = std::exchange(showConfirmation, nullptr))
        confirmation->close();
}

void RummyGameController::onShowInit()
{
    const auto communicator = Communicator::getInstance();
    communicator->sendRequest(OpenGraphFacebookRequest("DeclaredGame"));
    table()->setDropBtnEnabled(false);
    // The confirmation has done its work. Forgetting it keeps a later closeShowConfirmation() from
    // closing it again.
    showConfirmation = nullptr;
    stopHurrySound();
    setDecksEnabled(false);
    _view->joker()->setEnabled(false);
    communicator->sendRequest(CommandRequest(RummyRequest::REQUEST_SHOW));
    table()->setDeclareBtnEnabled(false);
    callOut("messages.PLAYER_ASK_TO_DISCARD");

    _discardArea = make<DiscardAreaDisplay>(SHOW_SECONDS, localised("messages.ASK_TO_DISCARD"));
    _view->addDiscardArea(_discardArea);
    // From here on isOnTarget() tests drops against the slot and discard() goes to
    // discardIntoSlot(), so the slot has to be in place already.
    _showFlowState = SHOW_WAITING_TO_DISCARD;
    _declareInitTime = TimerManager::time();
    TimerManager::getInstance()->registerListener(this);

    mySeat()->stopTimer();
    mySeat()->startTimer();
}

void RummyGameController::timerListener(Milliseconds time)
{
    // With a start at 5000, a call at 34999 finds 29999 ms gone and returns, while one at 35000
    // goes on.
    if (!_declareInitTime || time - *_declareInitTime < SHOW_TIME)
        return;
    // Stopping first lets the time run out once for each show. After a discard made in time the
    // hand is no longer waiting, and nothing more is thrown.
    stopShowTimer();
    // Passes a Ref of its own, because discard() empties _lastPickedCard while it is still using
    // its argument, which must not refer to that member.
    if (waitingToDiscard() && _lastPickedCard)
        discard(Ref<KardeloCardView>(_lastPickedCard), true);
}

void RummyGameController::discardIntoSlot(const Card& card, bool isForced)
{
    _view->setEnabled(false);
    // The slot shows a copy, since the real view is kept in _unconfirmedDiscard in case the
    // discard has to be undone.
    const auto copy = newViewOf(card);
    copy->setInputEnabled(false);
    if (const auto target = slotTarget())
        _discardArea->addChild(copy)->setPosition(target->position());

    _glow = std::make_unique<Object>();
    // Runs after the last phase of the glow. _discardingCardToShow has to be set before
    // declareShow(), which reads the card to submit from it.
    doDiscardSlotGlow({_glow.get(), [this, copy, isForced] {
                           copy->removeFromParent();
                           updateOpenDeck(copy->model());
                           _discardingCardToShow = copy;
                           _showFlowState = SHOW_DISCARDED;
                           declareShow(isForced);
                       }});
}

void RummyGameController::doDiscardSlotGlow(Callback<> continuation, int phase)
{
    // Phases 0 to 3 each run one tween. Phase 4 runs none: it clears the filter and goes on with
    // the show.
    if (phase == GLOW_PHASES) {
        if (const auto target = slotTarget())
            target->setFilters({});
        return continuation();
    }

    // Even phases rise and odd ones fall: a progress of 0.25 gives level 0.25 in phase 0 but 0.75
    // in phase 1. The slot is looked up at each step because it can be taken down while the glow
    // runs.
    const auto onProgress = [this, isRising = phase % 2 == 0](double progress) {
        if (const auto target = slotTarget())
            target->setFilters({slotGlow(isRising ? progress : 1 - progress)});
    };
    const auto onEnd = [this, continuation, phase] { doDiscardSlotGlow(continuation, phase + 1); };
    TweenManager::getInstance()->callUpdater({_glow.get(), onProgress}, GLOW_PHASE_TIME, EaseTypes::NONE,
                                             {_glow.get(), onEnd});
}

Ref<DisplayObject> RummyGameController::slotTarget() const
{
    return _discardArea ? _discardArea->hitRect() : nullptr;
}

void RummyGameController::declareShow(bool isForced)
{
    _showFlowState = SHOW_DECLARED;
    removeDiscardArea();
    stopHurrySound();
    // When the time has run out, the server settles the show by itself.
    if (!isForced) {
        // Sends the cards left in the hand together with the one thrown into the slot.
        Communicator::getInstance()->sendRequest(
            SubmitCardsRequest(_meldAreaController->getCards(), _discardingCardToShow->model()->data(), true));
    }
    screen()->stopAllDials();
}

void RummyGameController::askToDeclare(const QString& winnerName)
{
    // A repeated request replaces the earlier box instead of leaving two on the screen.
    dropBox(_nonModalMsgBox);
    _nonModalMsgBox = make<CountDownScreen>(SHOW_SECONDS, submitRequest(winnerName));
    _nonModalMsgBox->show();
    setDecksEnabled(false);
    _view->joker()->setEnabled(false);
    // The turn came with the request, but there is no round left to drop out of.
    table()->setDropBtnEnabled(false);
    table()->showSubmit();
}

void RummyGameController::forceSubmit()
{
    if (_showFlowState == SHOW_NOT_INITIALIZED)
        submitCards(true);
}

void RummyGameController::submitCards(bool isForced)
{
    dropBox(_nonModalMsgBox);
    removeDiscardArea();
    _view->meldArea()->setEnabled(false);
    _meldAreaController->refreshView();
    _view->setEnabled(false);
    // No discard goes along, unlike in declareShow(). isForced tells the server whether
    // forceSubmit() or the player's button sent the hand.
    Communicator::getInstance()->sendRequest(
        SubmitCardsRequest(_meldAreaController->getCards(), std::nullopt, false, {}, isForced));
    screen()->stopAllDials();
}

void RummyGameController::stopShowTimer()
{
    // Without a start time timerListener() returns at once, should it be called again.
    _declareInitTime.reset();
    TimerManager::getInstance()->unregisterListener(this);
}

void RummyGameController::removeDiscardArea()
{
    dropBox(_discardArea);
}

void RummyGameController::abandonShow()
{
    closeShowConfirmation();
    // Cancels a glow under way, whose end would otherwise call declareShow() and submit a show
    // that has been given up.
    _glow.reset();
    stopShowTimer();
    removeDiscardArea();
    dropBox(_nonModalMsgBox);
    _discardingCardToShow = nullptr;
    _showFlowState = SHOW_NOT_INITIALIZED;
}

} // namespace kardelo
