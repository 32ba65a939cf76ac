/*
 * Settles a show: beginShow halts the turns, declare takes the cards, and judgeShow either names
 * the winner and asks the others for their hands or fails the show with the highest penalty. A
 * failed show and a submitted hand both go on to carryOnWithout, which resumes the turns, waits or
 * ends the round. Timers stand in for players who do not answer.
 */
#include "localserver/tables/Round.h"
#include "localserver/tables/Strategy.h"

namespace kardelo::server {

namespace {

/// The client allows thirty seconds for the last discard, and lets the card glow for two before it declares.
constexpr Milliseconds SHOW_TIME = 33'000;
constexpr qint64 SUBMISSION_SECONDS = 30;
/// A client that is told that its time is over still submits its hand.
constexpr Milliseconds SUBMISSION_GRACE = 2000;
constexpr Milliseconds BOT_SUBMISSION_TIME = 1500;

} // namespace

void Round::beginShow(int seat)
{
    if (seat != turn() || !hasDrawn())
        return;
    // From here turn() gives NO_SEAT, which shuts out draws and discards until the turns resume.
    _phase = Phase::Show;
    _company.tellAll("ShowInitiated", {{"SeatNo", seat}});
    _deadline.startOnce(SHOW_TIME, {this, &Round::onShowTimeOut});
}

void Round::declare(int seat, const Groups& groups, std::optional<Card> lastDiscard)
{
    Cards cards = flatten(groups);
    if (lastDiscard)
        cards.push_back(*lastDiscard);
    // The groups, with the last discard if there is one, must be exactly the seat's hand, so no
    // card can be left out or added.
    if (!isPlaying(seat) || !holds(seat, cards))
        return;

    if (_phase == Phase::Show && seat == _turn && lastDiscard) {
        _piles.discard(seat, *lastDiscard);
        judgeShow(groups);
    } else if (_phase == Phase::Submissions && !lastDiscard) {
        submit(seat, groups);
    }
}

bool Round::holds(int seat, const Cards& cards) const
{
    return std::ranges::is_permutation(_piles.hand(seat), cards);
}

void Round::judgeShow(const Groups& groups)
{
    if (!_rules.isValidShow(groups))
        return failShow(groups);
    _winner = _turn;
    _players[_winner].result = HandResult{0, groups};
    _company.tellAll("GameOverShowCards", {{"SeatNo", _winner}});
    askForHands();
}

void Round::failShow(const Groups& groups)
{
    _players[_turn].result = HandResult{HIGHEST_PENALTY, groups};
    _company.tellAll("ShowFailed", {{"SeatNo", _turn}});
    carryOnWithout(_turn);
}

void Round::onShowTimeOut()
{
    _company.tell(_turn, "ShowTimeOut");
    // The hand goes back to thirteen cards, and play can go on without this seat.
    giveDrawnCardBack();
    failShow({_piles.hand(_turn)});
}

void Round::askForHands()
{
    _phase = Phase::Submissions;
    TypedArray awaited;
    for (const int seat : playingSeats())
        awaited.add(TypedObject{{"SeatNo", seat}});
    _company.tellAll("PlayersYetToShow", {{"ActivePlayers", awaited}, {"TimeRemaining", SUBMISSION_SECONDS}});
    _deadline.startOnce(SUBMISSION_SECONDS * 1000, {this, &Round::onSubmissionTimeOut});
    _botTimer.startOnce(BOT_SUBMISSION_TIME, {this, &Round::submitForBots});
}

void Round::submit(int seat, const Groups& groups)
{
    _players[seat].result = HandResult{_rules.penalty(groups), groups};
    _company.tellAll("CardsShownDone", {{"SeatNo", seat}});
    carryOnWithout(seat);
}

void Round::submitForBots()
{
    // playingSeats returns a list of its own, so submit may settle seats while the loop runs.
    for (const int seat : playingSeats()) {
        if (_company.isBot(seat))
            submit(seat, Strategy(_rules).cheapestGroups(_piles.hand(seat)));
    }
}

void Round::onSubmissionTimeOut()
{
    for (const int seat : playingSeats())
        _company.tell(seat, "ShowTimeOut");
    _deadline.startOnce(SUBMISSION_GRACE, {this, &Round::submitMissingHands});
}

void Round::submitMissingHands()
{
    // The hand goes in as one group, so it counts in full, up to 80, unless its thirteen cards
    // make one pure sequence.
    for (const int seat : playingSeats())
        submit(seat, {_piles.hand(seat)});
}

} // namespace kardelo::server
