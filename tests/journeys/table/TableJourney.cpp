/*
 * Turns the moves of a player at the table into taps and drags, and reads the table back as plain
 * names and texts. Moves whose effect comes later wait in await, which lets time pass until a
 * condition holds and otherwise throws an error that lists the visible texts. The getters fetch
 * the current screen on each call and keep nothing, so they stay right when a table is left and
 * another entered. Apart from screen and isInLobby, they need a game screen to exist.
 */
#include "journeys/table/TableJourney.h"

#include "client/rummy/controllers/RummyGameController.h"
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneHandCardsController.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/popups/scorecard/ScorecardPopup.h"
#include "client/rummy/ui/screens/game/HUDGameplay.h"
#include "client/rummy/ui/screens/game/gamelog/GameLog.h"
#include "client/rummy/ui/screens/game/rummygame/DiscardAreaDisplay.h"
#include "client/rummy/ui/screens/game/rummygame/RummyGameView.h"

namespace kardelo {

namespace {

// Fixes the hand of one seat only and gives that seat the first turn, so its player can draw at
// once.
DealPlan dealOf(int seat, const QString& cards)
{
    return {.hands = {{seat, cards}}, .joker = "KS", .openCard = "JD", .deck = "QC", .firstSeat = seat};
}

// Takes an object's own text before those of its children, in child order, which keeps the log's
// rows in sequence.
void collectTexts(const Ref<DisplayObject>& object, QStringList& texts)
{
    if (const auto field = object.as<TextField>())
        texts << field->text();
    for (const auto& child : object->childSpan())
        collectTexts(child, texts);
}

} // namespace

DealPlan TableJourney::winningDeal(int seat)
{
    return dealOf(seat, WINNING_HAND);
}

DealPlan TableJourney::losingDeal(int seat)
{
    return dealOf(seat, LOSING_HAND);
}

// The finder's buttons count down from the longest game: SINGLE_ROUND (0) taps ts2, POOL_101 taps
// ts1 and POOL_201 taps ts0. The order of Length therefore has to match the finder.
void TableJourney::enterTable(const TablePlan& plan, Length length)
{
    server.arrange(plan);
    tapNamed("btnPlay");
    await("the finder", [] { return bool(findShown("playnow_btn")); });
    // The finder lists the longest game first.
    tapNamed(QString("ts%1").arg(POOL_201 - length));
    tapNamed("playnow_btn");
    // The screen is tested first because callOut reads through it, and it is empty until the table
    // opens.
    await("the table", [] { return screen() && !callOut().isEmpty(); });
}

void TableJourney::sitDownToPlay(const TablePlan& plan, Length length)
{
    enterTable(plan, length);
    if (plan.kind != RoomKind::Quick)
        tap(seat(plan.playerSeat));
    awaitDeal();
}

void TableJourney::await(const QString& what, const std::function<bool()>& condition, Milliseconds limit)
{
    if (advanceUntil(condition, limit))
        return;
    throw Error(QString("Waited in vain for %1. The screen shows: %2").arg(what, visibleTexts().join(" | ")));
}

void TableJourney::awaitDeal()
{
    // Cards alone are not enough: they are in the hand while the button is still grey, and play
    // begins only when it can be tapped.
    await("the deal", [] { return !handCards().isEmpty() && screen()->back2Lobby()->mouseEnabled(); });
}

void TableJourney::awaitMyTurn()
{
    await("the player's turn", [] { return controller()->isMyTurn(); });
}

void TableJourney::awaitScoreCard()
{
    await("the score card", [] { return bool(findShown<ScorecardPopup>()); });
}

void TableJourney::awaitLobby()
{
    await("the lobby", isInLobby);
}

void TableJourney::awaitMessage(int kind)
{
    // A popup of another kind does not end the wait, so an unexpected message fails here instead
    // of being confirmed.
    await(QString("message %1").arg(kind), [kind] {
        const auto popup = findShown<GeneralPopup>();
        return popup && popup->kind() == kind;
    });
}

void TableJourney::confirm(int kind)
{
    awaitMessage(kind);
    tapNamed("ok_btn");
}

QString TableJourney::drawFromClosedDeck()
{
    tap(table()->closedDeck->card());
    // Waits for the full hand because the card arrives after the tap. The new card is expected at
    // the right end, where last finds it.
    await(
        "the drawn card", [] { return handCards().size() == RummyGameController::CARDS_AFTER_DRAW; }, 1000);
    return handCards().last();
}

QString TableJourney::drawFromOpenPile()
{
    // Unlike the closed deck, there is no wait here: the card has to be in the hand by the time
    // the tap returns.
    tap(table()->openDeck->card());
    return handCards().last();
}

void TableJourney::dragCard(const QString& name, QPointF to)
{
    drag(gripOf(card(name)), to);
}

void TableJourney::discard(const QString& name)
{
    dragCard(name, centerOf(table()->openDeck));
}

void TableJourney::playTurn()
{
    awaitMyTurn();
    // If the hand already held a card of the same name, card picks the last one, which is the one
    // just drawn.
    discard(drawFromClosedDeck());
}

void TableJourney::drop()
{
    tap(table()->btnDropButton);
    confirm(GeneralPopup::CONFIRM_DROP);
}

void TableJourney::makeShow(const QString& spareCard)
{
    // The sorting groups the hand before Show is tapped. The slot is looked up only after the
    // confirmation and without a wait, so it must be on screen by then.
    sortBySequence();
    tap(table()->btnDeclareButton);
    confirm(GeneralPopup::CONFIRM_DECLARE);
    dragCard(spareCard, centerOf(findShown<DiscardAreaDisplay>()->hitRect()));
}

void TableJourney::submitHand()
{
    await("the Submit button", [] { return bool(findShown("btnSubmit")); });
    tapNamed("btnSubmit");
}

void TableJourney::quitTable()
{
    tap(screen()->back2Lobby());
    confirm(GeneralPopup::CONFIRM_LEAVE);
    // Waits for the lobby so that a test can go straight on to enter another table.
    awaitLobby();
}

Ref<GameScreen> TableJourney::screen()
{
    return Global::get().ui->gameScreen();
}

Ref<RummyGameController> TableJourney::controller()
{
    return screen()->rummyGameView()->controller();
}

Ref<SmartPhoneHandCardsController> TableJourney::hand()
{
    return controller()->meldAreaController();
}

QStringList TableJourney::handCards()
{
    QStringList names;
    for (const auto& view : hand()->cardViews())
        names << nameOf(view.cast<KardeloCardView>()->model());
    return names;
}

Ref<KardeloCardView> TableJourney::card(const QString& name)
{
    const auto index = handCards().lastIndexOf(name);
    if (index < 0)
        throw Error(QString("There is no %1 among %2").arg(name, handCards().join(' ')));
    return hand()->cardViews()[index].cast<KardeloCardView>();
}

QString TableJourney::nameOf(const Ref<CardModel>& card)
{
    // Joins the rank and the first letter of the suit, so a ten of spades becomes "10S", the same
    // form that the deals use.
    return card->rankName() + card->suitName().left(1);
}

QString TableJourney::callOut()
{
    return screen()->hud()->txtMessage->text();
}

QString TableJourney::logText()
{
    QStringList texts;
    collectTexts(screen()->gameChatBox(), texts);
    return texts.join('\n');
}

bool TableJourney::isInLobby()
{
    // Both are asked, because the game screen may be gone before the lobby is there.
    return !screen() && Global::get().ui->lobbyScreen();
}

} // namespace kardelo
