/*
 * Turns finished games and earned experience into levels, achievements and the popups that
 * announce them. Changes are written to the player store first; the popup then goes into a queue
 * per player, which is flushed at once in the lobby and otherwise a moment after the player leaves
 * the room. Both paths end in the same check, so a popup is not sent to someone seated in a room.
 */
#include "localserver/players/ProgressService.h"

#include "localserver/LocalServer.h"

namespace kardelo::server {

namespace {

/// The client closes every popup while it changes screens.
constexpr Milliseconds TIME_TO_REACH_LOBBY = 1000;
constexpr int LEVELS_PER_ACHIEVEMENT = 10;

/// How much faster the span grows with each level up to `lastLevel`.
struct Band {
    int lastLevel;
    int step;
};
constexpr std::array<Band, 4> CURVE{{{5, 18}, {25, 36}, {40, 75}, {50, 150}}};

constexpr std::array<std::pair<int, int>, 3> WIN_ACHIEVEMENTS{
    {{1, achievement::FIRST_WIN}, {2, achievement::TWO_WINS_IN_A_ROW}, {10, achievement::TEN_WINS_IN_A_ROW}}};

} // namespace

// Growth itself grows by the step of the band that holds each passed level: level 1 spans 18,
// level 2 18 + 18 = 36, level 3 36 + 36 = 72. Levels above the highest get its span, which also
// keeps the band search inside the table.
int ProgressService::levelSpan(int level)
{
    int span = CURVE.front().step;
    int growth = 0;
    for (int passed = 1; passed < std::min(level, HIGHEST_LEVEL); ++passed) {
        growth += std::ranges::lower_bound(CURVE, passed, {}, &Band::lastLevel)->step;
        span += growth;
    }
    return span;
}

void ProgressService::addExperience(const QString& id, int amount)
{
    PlayerRecord player = server().players().get(id);
    const int formerLevel = player.level;
    player.experience += amount;
    // Experience counts from the start of the current level, and one award can pass several: 57 at
    // level 1 pays 18, then 36, and leaves 3 at level 3. The post-increment charges the span of
    // the level being left.
    while (player.level < HIGHEST_LEVEL && player.experience >= levelSpan(player.level))
        player.experience -= levelSpan(player.level++);
    // This matters at the highest level only, where the bar stays full instead of overflowing.
    player.experience = std::min(player.experience, levelSpan(player.level));
    server().players().save(player);
    if (player.level == formerLevel)
        return;

    const QString brag = QString("%1 has reached level %2 in Kardelo.").arg(player.name, QString::number(player.level));
    celebrate(id, {"LevelUp", {{"LevelNumber", player.level}, {"Unlocks", TypedArray()}, {"BragText", brag}}});
    // Each ten crossed gives its own achievement, so a jump from 9 to 20 runs with tens 0 and 1
    // and unlocks ids 17 and 18.
    for (int tens = formerLevel / LEVELS_PER_ACHIEVEMENT; tens < player.level / LEVELS_PER_ACHIEVEMENT; ++tens)
        unlock(id, achievement::LEVEL_10 + tens);
}

void ProgressService::recordGame(const QString& id, bool hasWon)
{
    const PlayerRecord updated = server().players().edit(id, [&](PlayerRecord& player) {
        ++(hasWon ? player.gamesWon : player.gamesLost);
        player.winsInARow = hasWon ? player.winsInARow + 1 : 0;
    });
    // The streak must equal a mark exactly; a later streak that reaches it again is stopped in
    // unlock().
    for (const auto& [wins, achievement] : WIN_ACHIEVEMENTS) {
        if (updated.winsInARow == wins)
            unlock(id, achievement);
    }
}

void ProgressService::unlock(const QString& id, int achievement)
{
    if (server().players().addAchievement(id, achievement))
        celebrate(id, {"NewAchievement", {{"AchievementID", achievement}}});
}

void ProgressService::sendData(const QString& id) const
{
    const Ref<Session> session = server().rooms().session(id);
    if (!session)
        return;
    const PlayerRecord player = server().players().get(id);
    session->send(
        "PlayerDataUpdated",
        {{"FacebookID", id}, {"Chips", int(player.chips)}, {"Level", player.level}, {"Experience", player.experience}});
}

void ProgressService::leftRoom(Session& session, ServerRoom&)
{
    // The id is captured, not the session, because the player may have logged out or joined
    // another room by then.
    callLater(TIME_TO_REACH_LOBBY, {this, [this, id = session.name()] { sendCelebrations(id); }});
}

void ProgressService::celebrate(const QString& id, Celebration celebration)
{
    _waiting[id].push_back(std::move(celebration));
    sendCelebrations(id);
}

void ProgressService::sendCelebrations(const QString& id)
{
    const Ref<Session> session = server().rooms().session(id);
    if (session && session->room())
        return;
    // Taking the queue out also drops it for a player who is offline.
    const auto waiting = _waiting.extract(id);
    if (!session || !waiting)
        return;
    for (const auto& [command, parameters] : waiting.mapped())
        session->send(command, parameters);
}

} // namespace kardelo::server
