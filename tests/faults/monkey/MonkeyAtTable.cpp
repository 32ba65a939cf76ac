/*
 * Makes the move that a player with some sense would make at the table. The checks run in a fixed
 * order, and the first that applies decides; a false answer sends the monkey back to a random act.
 * Most moves tap an object only where a touch would reach it, while a discard is a drag from the
 * hand to the open deck or to the slot of a show.
 */
#include "client/rummy/controllers/RummyGameController.h"
#include "client/rummy/ui/screens/game/PlayerChat.h"
#include "client/rummy/ui/screens/game/gamelog/GameLog.h"
#include "client/rummy/ui/screens/game/rummygame/DiscardAreaDisplay.h"
#include "faults/monkey/Monkey.h"
#include "runtime/display/Button.h"

namespace kardelo {

namespace {

/// The spare cards of the demo's two turns, and that of the winning deal.
const QStringList SPARE_CARDS{"JD", "8C", "QC"};

// Null when the meld area holds no such slot; finishTurn then goes on with an ordinary turn.
Ref<DisplayObject> showSlot()
{
    for (const auto& child : TableJourney::table()->meldArea->childSpan()) {
        if (const auto slot = child.as<DiscardAreaDisplay>())
            return slot->hitRect();
    }
    return nullptr;
}

} // namespace

bool Monkey::playSensibly()
{
    const auto screen = TableJourney::screen();
    const auto table = TableJourney::table();
    // While the screen is out of its place, the quit buttons of the chats are the only moves
    // tried.
    if (screen->x() != 0)
        return tapIfReachable(screen->playerChat()->btnQuit) || tapIfReachable(screen->gameChatBox()->btnQuit);
    if (screen->mySeatNum() == server::NO_SEAT)
        return takeSeat();
    if (tapIfReachable(table->display()->findChild("btnSubmit")))
        return true;
    // This asks the server, whereas isMyTurn below asks the client.
    if (_referee.isPlayersTurn() && _chance.percent(3)) {
        moveTooLate();
        return true;
    }
    // Has to come before the drawing below, since it is still the player's turn after a draw.
    if (TableJourney::handCards().size() == RummyGameController::CARDS_AFTER_DRAW)
        return finishTurn();
    if (Global::get().isDemoSort)
        return tapIfReachable(table->btnSeqSort) || tapIfReachable(table->btnSetSort);
    if (TableJourney::controller()->isMyTurn()) {
        return (_chance.percent(70) && tapIfReachable(table->closedDeck->card())) ||
               tapIfReachable(table->openDeck->card());
    }
    note("waits");
    pause(_chance.below(2000));
    return true;
}

bool Monkey::takeSeat()
{
    auto seats = TableJourney::screen()->seats();
    _chance.shuffle(seats);
    // Stops at the first free seat that takes a tap, which the shuffle has made a random one.
    return std::ranges::any_of(seats, [this](const auto& seat) { return !seat->isOccupied && tapIfReachable(seat); });
}

bool Monkey::finishTurn()
{
    const auto table = TableJourney::table();
    if (const auto slot = showSlot())
        return throwCard(slot);
    // Sorting does not end the turn; a later step comes back here to declare or discard.
    return tapIfReachable(table->btnDeclareButton) || (_chance.percent(60) && tapIfReachable(table->btnSeqSort)) ||
           throwCard(table->openDeck);
}

void Monkey::moveTooLate()
{
    note("moves too late");
    (void)_journey.advanceUntil([this] { return !_referee.isPlayersTurn(); });
    // Read only after the wait, during which the table may have closed.
    const QStringList cards = TableJourney::screen() ? TableJourney::handCards() : QStringList();
    if (cards.isEmpty())
        return;
    tapIfReachable(
        (_chance.percent(50) ? TableJourney::table()->closedDeck->card() : TableJourney::table()->openDeck->card()));
    _journey.twoFingerTap(TableJourney::gripOf(TableJourney::card(cards[_chance.below(cards.size())])));
}

bool Monkey::tapIfReachable(const Ref<DisplayObject>& object)
{
    const auto point = _controls.pointOn(object);
    if (point) {
        note("plays " + object->path().section('.', -2));
        _journey.tap(*point);
    }
    return point.has_value();
}

bool Monkey::throwCard(const Ref<DisplayObject>& target)
{
    const QStringList cards = TableJourney::handCards();
    // Goes by the order of the spare cards, not of the hand: with both "QC" and "8C" held, "8C" is
    // found.
    const auto spare = std::ranges::find_first_of(SPARE_CARDS, cards);
    const QString name =
        spare != SPARE_CARDS.end() && _chance.percent(80) ? *spare : cards[_chance.below(cards.size())];
    note("throws " + name);
    drag(TableJourney::gripOf(TableJourney::card(name)), StageTest::centerOf(target));
    // Says only that a drag was made, not that the card was accepted.
    return true;
}

} // namespace kardelo
