/*
 * Runs one round through its phases: turns, a show, submissions of the other hands, and the end. A
 * draw takes the seat to fourteen cards; a discard brings it back to thirteen and passes the turn.
 * Drops, departures, failed shows and submitted hands meet in carryOnWithout, which passes the
 * turn, waits, or ends the round through finish. Bots move through the same draw and discard as
 * people, so the same checks hold for both.
 */
#include "localserver/tables/Round.h"

#include "localserver/tables/Strategy.h"

namespace kardelo::server {

namespace {

constexpr int MISSED_TURNS_ALLOWED = 2;
constexpr Milliseconds BOT_MOVE_TIME = 900;
constexpr Milliseconds BOT_SHOW_TIME = 2000;

} // namespace

// Members are initialised in the order of their declaration, so _piles must stand before _rules,
// which needs the joker of the deal. Chance picks the first seat when the planned one takes no
// part.
Round::Round(const Company& company, const std::vector<int>& seats, const DealPlan& plan, BotStyle bots, Random random,
             Handlers handlers)
    : _company(company),
      _bots(bots),
      _handlers(std::move(handlers)),
      _piles(seats, plan, bots == BotStyle::WinsAtOnce ? company.botSeats() : std::vector<int>(), random.branch()),
      _rules(_piles.joker()),
      _turn(std::ranges::count(seats, plan.firstSeat) ? plan.firstSeat : random.pick(seats))
{
    for (const int seat : seats)
        _players[seat] = {};
}

void Round::stop()
{
    _phase = Phase::Over;
    _deadline.stop();
    _botTimer.stop();
}

void Round::draw(int seat, int pile)
{
    const auto open = _piles.openCard();
    const bool isPileAllowed = pile == FROM_CLOSED_DECK || (pile == FROM_OPEN_PILE && open && !_rules.isWild(*open));
    // turn() is NO_SEAT outside the Turns phase, so this also refuses a draw during a show or
    // after the end.
    if (seat != turn() || hasDrawn() || !isPileAllowed)
        return _company.tell(seat, "PickError");

    _players[seat].hasDrawnOnce = true;
    TypedObject news{{"PickedFrom", pile}, {"WhoPicked", _company.playerAt(seat)}};
    if (pile == FROM_OPEN_PILE) {
        _piles.drawOpen(seat);
        _company.tellAll("PlayerPickedCard", news.put("LastCardOnDiscard", toWire(_piles.openCard())));
    } else {
        _company.tell(seat, "NewCardReceived", {{"CardPicked", toWire(_piles.drawClosed(seat))}});
        _company.tellAll("PlayerPickedCard", news, seat);
    }
}

void Round::discard(int seat, Card card)
{
    // The call on _piles moves the card, so it must come last, after the other checks.
    if (seat != turn() || !hasDrawn() || !_piles.discard(seat, card))
        return;
    _players[seat].missedTurns = 0;
    passTurn();
}

void Round::drop(int seat)
{
    // A seat may drop out of turn, and while another shows, but not during its own show.
    const bool isShowing = _phase == Phase::Show && seat == _turn;
    if (!isPlaying(seat) || isShowing || _phase > Phase::Show)
        return;
    Player& player = _players[seat];
    player.result = HandResult{player.hasDrawnOnce ? LATER_DROP_PENALTY : FIRST_DROP_PENALTY};
    _company.tellAll("PlayerDropped", {{"SeatNo", seat}});
    carryOnWithout(seat);
}

void Round::withdraw(int seat)
{
    if (_phase != Phase::Over && _players.erase(seat) > 0)
        carryOnWithout(seat);
}

int Round::secondsLeftInTurn() const
{
    return std::max(0, TURN_SECONDS - int((Clock::elapsed() - _turnStart) / 1000));
}

std::vector<int> Round::playingSeats() const
{
    std::vector<int> seats;
    for (const auto& [seat, player] : _players) {
        if (!player.result)
            seats.push_back(seat);
    }
    return seats;
}

void Round::startTurnClock()
{
    _phase = Phase::Turns;
    _turnStart = Clock::elapsed();
    _deadline.startOnce(TURN_SECONDS * 1000, {this, &Round::onTurnTimeOut});
    // A move still pending for the last bot would act for the new seat, because the bot methods
    // read _turn.
    _botTimer.stop();
    if (_company.isBot(_turn))
        _botTimer.startOnce(BOT_MOVE_TIME, {this, &Round::drawForBot});
}

void Round::passTurn(bool wasMissed)
{
    if (_piles.isDeckEmpty()) {
        _company.tellAll("DeckOver");
        _piles.reshuffle();
        _company.tellAll("ShuffleDiscard");
    }
    const std::vector<int> seats = playingSeats();
    const auto next = std::ranges::upper_bound(seats, _turn);
    // Seats ascend, so this works even when _turn has just left the list: with 0, 2 and 4 playing,
    // 1 passes to 2, and 4 wraps to 0.
    _turn = next == seats.end() ? seats.front() : *next;
    _company.tellAll(
        "TurnOver", {{"WasTurnMissed", wasMissed}, {"DiscardedCard", toWire(_piles.openCard())}, {"WhoseTurn", _turn}});
    startTurnClock();
}

void Round::giveDrawnCardBack()
{
    // A hand lies in order of receipt, so its last card is the one just drawn.
    if (hasDrawn())
        _piles.discard(_turn, _piles.hand(_turn).back());
}

void Round::onTurnTimeOut()
{
    giveDrawnCardBack();
    // The third miss in a row counts as absence. The turn is not passed here then, since withdraw
    // does that.
    if (++_players[_turn].missedTurns > MISSED_TURNS_ALLOWED)
        _handlers.onAbsent(_turn);
    else
        passTurn(true);
}

void Round::carryOnWithout(int seat)
{
    if (seat == _turn)
        giveDrawnCardBack();
    const std::vector<int> seats = playingSeats();
    if (_phase == Phase::Submissions) {
        if (seats.empty())
            finish();
    } else if (seats.size() == 1) {
        _winner = seats.front();
        // The winner may be in the middle of a turn; the hand goes back to thirteen cards before
        // it is grouped.
        giveDrawnCardBack();
        _players[_winner].result = HandResult{0, Strategy(_rules).cheapestGroups(_piles.hand(_winner))};
        finish();
    } else if (seat == _turn) {
        passTurn();
    }
}

void Round::finish()
{
    // Over must be set before onEnded runs, so that a withdraw from the handler changes nothing.
    stop();
    RoundResult result{_winner};
    for (const auto& [seat, player] : _players)
        result.hands[seat] = *player.result;
    // A winner who has left before the scores hands the round to the best of the others.
    if (!result.hands.contains(_winner)) {
        const auto best =
            std::ranges::min_element(result.hands, {}, [](const auto& hand) { return hand.second.penalty; });
        // With penalties of 12 and 35, the 12 wins and becomes 0; among equals the lowest seat
        // wins.
        best->second.penalty = 0;
        result.winner = best->first;
    }
    _handlers.onEnded(result);
}

void Round::drawForBot()
{
    const bool takesOpenCard =
        _bots == BotStyle::Normal && Strategy(_rules).wantsOpenCard(_piles.hand(_turn), *_piles.openCard());
    draw(_turn, takesOpenCard ? FROM_OPEN_PILE : FROM_CLOSED_DECK);
    _botTimer.startOnce(BOT_MOVE_TIME, {this, &Round::finishBotTurn});
}

void Round::finishBotTurn()
{
    const Cards& hand = _piles.hand(_turn);
    // A NeverWins bot throws away the card it has just drawn, so its hand stays as dealt.
    const auto move = _bots == BotStyle::NeverWins ? Strategy::Move{hand.back()} : Strategy(_rules).chooseMove(hand);
    if (move.show.empty())
        return discard(_turn, move.discard);
    beginShow(_turn);
    _botTimer.startOnce(BOT_SHOW_TIME, {this, [this, move] { declare(_turn, move.show, move.discard); }});
}

} // namespace kardelo::server
