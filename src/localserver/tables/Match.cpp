/*
 * Keeps the books of a game from the first stake to the payment. `enter` moves a stake from the
 * player to the pot, `score` adds up a round, and `award` pays the pot out and closes the
 * remaining entries. A player counts as in the game while `_entries` has the seat; taking the
 * entry out is what records a win or a loss, so this happens once per entry.
 */
#include "localserver/tables/Match.h"

#include "localserver/LocalServer.h"
#include "localserver/players/LeaderboardService.h"
#include "localserver/players/ProgressService.h"

namespace kardelo::server {

namespace {

constexpr int EXPERIENCE_FOR_WINNING = 12;
constexpr int EXPERIENCE_FOR_PLAYING = 4;
constexpr int EXPERIENCE_FOR_DROPPING = 1;

int experienceFor(const HandResult& hand, bool isWinner)
{
    if (isWinner)
        return EXPERIENCE_FOR_WINNING;
    // A hand without groups is one that was dropped.
    return hand.groups.empty() ? EXPERIENCE_FOR_DROPPING : EXPERIENCE_FOR_PLAYING;
}

} // namespace

TypedObject ScoreCard::toWire() const
{
    TypedArray seats;
    for (const int seat : knockedOut)
        seats.add(seat);
    return {
        {"ScoreBoardData", rows}, {"KickedOutPlayers", seats}, {"IsGameOver", winner != NO_SEAT}, {"Winner", winner}};
}

TypedObject scoreRow(int seat, const HandResult& hand, int total, bool isWinner, int experience, int chips)
{
    return {{"SeatNo", seat},
            {"CurrentScore", hand.penalty},
            {"TotalScore", total},
            {"IsWinner", isWinner},
            {"ExperienceEarned", experience},
            {"ChipsEarned", chips},
            {"Slots", toWire(hand.groups)}};
}

Match::Match(LocalServer& server, Stakes stakes)
    : _server(server), _progress(server.service<ProgressService>()), _stakes(stakes)
{
}

void Match::enter(int seat, const QString& playerId, int startingScore)
{
    _server.players().addChips(playerId, -_stakes.bet);
    _pot += _stakes.bet;
    for (const auto& [other, entry] : _entries) {
        // Before the first scored round the given score stands. Later, with totals of 40 and 75 at
        // the table, a newcomer starts with at least 75.
        if (_roundNumber > 0)
            startingScore = std::max(startingScore, entry.total);
    }
    _entries[seat] = {playerId, startingScore};
    if (_stakes.isPool())
        _progress.unlock(playerId, _stakes.length == 1 ? achievement::POOL_101 : achievement::POOL_201);
}

void Match::forfeit(int seat)
{
    // A seat that is not in the game gives an empty handle, so forfeiting twice records one loss.
    if (const auto entry = _entries.extract(seat))
        _progress.recordGame(entry.mapped().playerId, false);
}

ScoreCard Match::score(const RoundResult& result)
{
    ++_roundNumber;
    ScoreCard card;
    for (const auto& [seat, hand] : result.hands) {
        _entries.at(seat).total += hand.penalty;
        // The winner of the round is never knocked out, so somebody is always left to take the
        // pot.
        if (_stakes.isPool() && seat != result.winner && _entries.at(seat).total >= _stakes.scoreLimit())
            card.knockedOut.push_back(seat);
    }
    // Without a pool one round decides the game. In a pool of three it ends when two are out, as 2
    // + 1 == 3; this must be tested before the forfeits below shrink `_entries`.
    if (!_stakes.isPool() || card.knockedOut.size() + 1 == _entries.size())
        card.winner = result.winner;

    // The rows need every entry and the full pot, so they are made before anybody is removed or
    // paid.
    for (const auto& [seat, hand] : result.hands) {
        const bool isWinner = seat == result.winner;
        const int experience = experienceFor(hand, isWinner);
        _progress.addExperience(_entries.at(seat).playerId, experience);
        card.rows.add(
            scoreRow(seat, hand, _entries.at(seat).total, isWinner, experience, seat == card.winner ? _pot : 0));
    }
    for (const int seat : card.knockedOut)
        forfeit(seat);
    if (card.winner != NO_SEAT)
        award(card.winner);
    return card;
}

int Match::awardToLeader()
{
    // Needs at least one player. Among equal totals the lowest seat wins, because the map is in
    // seat order.
    const int leader =
        std::ranges::min_element(_entries, {}, [](const auto& entry) { return entry.second.total; })->first;
    award(leader);
    return leader;
}

std::vector<int> Match::seats() const
{
    const auto keys = std::views::keys(_entries);
    return {keys.begin(), keys.end()};
}

void Match::award(int seat)
{
    // Taken out first, so that the loop at the end meets only losers.
    const QString winner = _entries.extract(seat).mapped().playerId;
    _server.service<LeaderboardService>().recordWin(winner, _pot);
    // The pot is emptied as it is paid, after the leaderboard has been given its size.
    _server.players().addChips(winner, std::exchange(_pot, 0));
    _progress.recordGame(winner, true);
    for (const int loser : seats())
        forfeit(loser);
}

} // namespace kardelo::server
