#include "localserver/tables/BotPool.h"

#include <QStringList>

namespace kardelo::server {

namespace {

/// The web services have a portrait for each of these names.
const std::vector<QString> NAMES{"Meera",  "Arjun", "Kabir", "Priya", "Rohan",    "Anaya",
                                 "Vikram", "Isha",  "Dev",   "Zoya",  "Harpreet", "Lakshmi"};
constexpr int HIGHEST_STARTING_LEVEL = 8;
constexpr int BETS_PROVIDED = 8;

QString idOf(const QString& name)
{
    return "bot-" + name.toLower();
}

} // namespace

QString BotPool::hire(int bet, const QStringList& neighbours, Random& random)
{
    // The client finds the seat of a chat line by name, so no two at a table should share one.
    std::vector<QString> names = NAMES;
    for (const QString& neighbour : neighbours)
        std::erase(names, _players.get(neighbour).name);
    random.shuffle(names);
    const QString name = std::ranges::min(names, {}, [this](const QString& bot) { return _tableCounts[idOf(bot)]; });

    const QString id = idOf(name);
    const int level = 1 + random.below(HIGHEST_STARTING_LEVEL);
    if (!_players.find(id))
        _players.save({.id = id, .name = name, .isBot = true, .level = level});
    provide(id, bet);
    ++_tableCounts[id];
    return id;
}

void BotPool::provide(const QString& id, int bet)
{
    if (_players.get(id).chips < bet)
        _players.addChips(id, qint64(bet) * BETS_PROVIDED);
}

} // namespace kardelo::server
