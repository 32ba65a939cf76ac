/*
 * Plays the rounds of a game at a table. deal() charges the seats that are new, makes a Round and
 * tells the clients; the round reports back through its two handlers, kickOut() and
 * showScoreCard(). When the score card's time is up, afterScoreCard() chooses between the next
 * round, a fresh gathering and the break-up of the table. The match spans several rounds and the
 * round a single deal, but the round outlives a match that ends with the score card, so code here
 * has to test the two separately.
 */
#include "localserver/LocalServer.h"
#include "localserver/players/ProgressService.h"
#include "localserver/tables/Table.h"

namespace kardelo::server {

namespace {

constexpr int SECONDS_BETWEEN_ROUNDS = 3;
/// How long those who only looked on may see a table whose game has broken up.
constexpr Milliseconds CLOSING_TIME = 3000;

// A missing card has a wire form of its own, so it is recognised by comparison before
// Card::fromWire() would try to read it as a card.
std::optional<Card> optionalCard(const TypedObject& card)
{
    return card == toWire(std::nullopt) ? std::nullopt : std::optional(Card::fromWire(card));
}

} // namespace

void Table::play(int seat, const Request& request)
{
    // Holds a second reference, because a move can end the game, and endMatch() then clears _round
    // while the round's own method is still running. There must be a round when this is called.
    const Ref<Round> round = _round;
    const TypedObject& values = request.parameters;
    // A command that matches none of these names has no effect.
    if (request.command == "gm.cardpicked")
        round->draw(seat, values.getInt("pickedfrom"));
    else if (request.command == "gm.cardiscard")
        round->discard(seat, Card::fromWire(values.getObject("Card")));
    else if (request.command == "gm.dropme")
        round->drop(seat);
    else if (request.command == "gm.initshow")
        round->beginShow(seat);
    else if (request.command == "gm.declare")
        round->declare(seat, groupsFromWire(values.getArray("Slots")), optionalCard(values.getObject("Card")));
}

void Table::deal()
{
    // Before the first round that is every taken seat; later it is only those who sat down since
    // the last deal.
    std::vector<int> newcomers = _company.takenSeats();
    std::erase_if(newcomers, [this](int seat) { return _match && _match->has(seat); });
    for (const int seat : newcomers) {
        if (_company.isBot(seat))
            _bots.provide(_company.playerAt(seat), _stakes.bet);
        if (canAfford(_company.playerAt(seat)))
            continue;
        // The chips went on something else meanwhile. A game that has not begun gathers anew.
        sendAway(seat);
        // The list of newcomers is out of date once one of them has been sent away, so a match
        // under way starts the deal over with a new list. Nothing has been charged or dealt up to
        // here.
        if (_match)
            deal();
        return;
    }

    // The match is made only after every newcomer has passed the check on chips, so a first deal
    // that fails leaves no match behind.
    if (!_match)
        _match.emplace(_server, _stakes);
    // A seat that the plan does not name begins with a score of 0, since operator[] adds the
    // missing entry.
    for (const int seat : newcomers)
        _match->enter(seat, _company.playerAt(seat), _plan.startingScores[seat]);
    // With two planned deals, counts 0 and 1 take them in order; from then on the count stays at 2
    // and each deal gets an empty plan, which leaves everything to the shuffle.
    const DealPlan plan = _dealCount < _plan.deals.size() ? _plan.deals[_dealCount++] : DealPlan();
    _round = make<Round>(_company, _match->seats(), plan, _plan.bots, _random.branch(),
                         Round::Handlers{{this, &Table::kickOut}, {this, &Table::showScoreCard}});
    // The round has to begin before the announcement, which reads the hands, the joker, the open
    // card and the turn from it.
    _round->begin();
    enter(Phase::Playing);
    announceDeal(newcomers);
}

// Each seated client gets its own hand and nobody else's; a client without a seat is only told how
// the round stands.
void Table::announceDeal(const std::vector<int>& newcomers) const
{
    for (const Ref<Session>& session : _company.clients()) {
        const int seat = _company.seatOf(session->name());
        if (seat == NO_SEAT) {
            describeProgress(*session);
            continue;
        }
        // The client takes "BetVal" off its own chips at every deal.
        session->send("Ready", {{"BetVal", std::ranges::count(newcomers, seat) > 0 ? _stakes.bet : 0},
                                {"Cards", toWire(hand(seat))},
                                {"Round", _match->roundNumber()},
                                {"OpenJoker", toWire(_round->piles().joker())},
                                {"WhoseTurn", _round->turn()},
                                {"FirstCard", toWire(_round->piles().openCard())}});
        session->send("TableBet", {{"PotValue", pot()}});
        session->send("GetSetGo");
    }
}

/// Tells a watcher what is under way.
void Table::describeProgress(const Session& session) const
{
    // Rounds up to whole seconds: with 2,500 ms left, 3,499 / 1000 gives 3, and with exactly 2,000
    // ms left, 2,999 / 1000 gives 2.
    if (_phase == Phase::CountDown)
        session.send("GameCountdownRunning", {{"Countdown", int((_dealTime - Clock::elapsed() + 999) / 1000)}});
    if (!_round)
        return;
    const Piles& piles = _round->piles();
    // The round number is 0 while the last score card is up, since the match is gone by then but
    // its round is still there.
    TypedObject round{{"OpenJokerSuit", piles.joker().suit},
                      {"OpenJokerRank", piles.joker().rank},
                      {"Round", _match ? _match->roundNumber() : 0},
                      {"WhoseTurn", _round->turn()},
                      {"Tick", _round->secondsLeftInTurn()}};
    if (piles.openCard())
        round.put("DiscardedCard", toWire(piles.openCard()));
    session.send("GameStarted", round);
}

void Table::leaveGame(int seat)
{
    // Someone who only watches, or who has sat down for the next game, has no part in the match to
    // give up.
    if (!_match || !_match->has(seat))
        return;
    _match->forfeit(seat);
    // Counted after the forfeit: when one of three leaves, two remain and the round goes on
    // without that seat. Between rounds there is no round to withdraw from.
    if (_match->seats().size() > 1) {
        if (const Ref<Round> round = _round)
            round->withdraw(seat);
    } else if (_phase != Phase::ScoreCard) {
        winByDefault();
    } else {
        // The last player is paid at once, but hears of it only when the score card has gone.
        _winnerByDefault = _match->awardToLeader();
        // The round stays for as long as the score card does. afterScoreCard() then sees
        // _winnerByDefault and breaks the table up.
        _match.reset();
    }
}

void Table::kickOut(int seat)
{
    dismiss(_company.playerAt(seat), "KickOut");
}

// The round calls this when it is over. The cards go out before any seat is freed, because the
// choice of card depends on who sits where.
void Table::showScoreCard(const RoundResult& result)
{
    const ScoreCard card = _match->score(result);
    ScoreCard cardWithoutEnd = card;
    cardWithoutEnd.winner = NO_SEAT;
    for (const Ref<Session>& session : _company.clients()) {
        // A card that ends the game would send home a player who has sat down for the next one.
        const int seat = _company.seatOf(session->name());
        // With hands at seats 0 and 1, a player at seat 3 is waiting and gets the card without a
        // winner. A watcher has no seat and gets the full card.
        const bool isWaiting = seat != NO_SEAT && !result.hands.contains(seat);
        session->send("ShowScoreCard", (isWaiting ? cardWithoutEnd : card).toWire());
        _server.service<ProgressService>().sendData(session->name());
    }

    for (const auto& [seat, hand] : result.hands) {
        // A winner ends the game for everyone who held a hand; otherwise it ends just for those
        // knocked out. The player is noted before the seat is freed, as the seat is what leads to
        // the id.
        const bool isKnockedOut = std::ranges::count(card.knockedOut, seat) > 0;
        if (isKnockedOut || card.winner != NO_SEAT)
            _finished.emplace(_company.playerAt(seat), seat);
        if (isKnockedOut)
            freeSeat(seat);
    }
    // Only the match goes here. Watchers who come in during the score card are still shown the
    // round.
    if (card.winner != NO_SEAT)
        _match.reset();
    enter(Phase::ScoreCard);
    _timer.startOnce(SCORE_CARD_TIME, {this, &Table::afterScoreCard});
}

void Table::afterScoreCard()
{
    _round = nullptr;
    // Clients leave by themselves when their game is over; this is for bots, and for any that have not.
    for (const auto& [id, seat] : std::exchange(_finished, {})) {
        // Whoever still has the seat is sent away from it. A knocked-out player's seat was freed
        // earlier and may belong to somebody else by now, so that player is dismissed by id, with
        // the old seat number.
        if (_company.playerAt(seat) == id)
            sendAway(seat);
        else
            dismiss(id, "GameOverForPlayer", {{"FacebookID", id}, {"SeatNo", seat}});
    }
    // Sending players away can close the table, and then no new phase may begin.
    if (_phase == Phase::Closed)
        return;
    if (_winnerByDefault != NO_SEAT)
        return breakUp();
    // No winner yet, so the same match goes on after a short count.
    if (_match)
        return countDown(SECONDS_BETWEEN_ROUNDS);
    enter(Phase::Gathering);
    gather();
}

void Table::winByDefault()
{
    // The winner's seat must be noted before endMatch() destroys the match, because breakUp()
    // reads it.
    _winnerByDefault = _match->awardToLeader();
    endMatch();
    breakUp();
}

/// Names the one player who has stayed, and closes the table, since every client empties its seats at that.
void Table::breakUp()
{
    enter(Phase::Closed);
    // The id is looked up now and travels with the timer, since the winner may have left the seat
    // before it fires.
    const QString winner = _company.playerAt(_winnerByDefault);
    _company.tellAll("DefaultWinner", {{"Winner", _winnerByDefault}});
    _server.service<ProgressService>().sendData(winner);
    _timer.startOnce(CLOSING_TIME, {this, [this, winner] { emptyRoom(winner); }});
}

void Table::emptyRoom(const QString& winner)
{
    // Goes through a copy, because each departure changes the company's own list.
    for (const Ref<Session>& session : std::vector(_company.clients())) {
        const QString& id = session->name();
        if (id != winner)
            session->send("GameOverForPlayer", {{"FacebookID", id}, {"SeatNo", _company.seatOf(id)}});
        _company.depart(*session);
    }
    // This comes last: the service drops its reference to the table when the room goes.
    _server.rooms().removeRoom(*_room);
}

void Table::endMatch()
{
    _match.reset();
    // _round is emptied before stop() is called, so whatever that sets off finds no round at the
    // table, while the local reference keeps the object alive until it is done.
    if (const Ref<Round> round = std::exchange(_round, nullptr))
        round->stop();
}

} // namespace kardelo::server
