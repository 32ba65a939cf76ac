#pragma once

#include "localserver/players/PlayerStore.h"
#include "localserver/tables/Random.h"

#include <map>

namespace kardelo::server {

/// The players whom the server plays itself. They have records like anybody, with ids such as "bot-meera".
class BotPool {
public:
    explicit BotPool(PlayerStore& players) : _players(players) {}

    /// Gives the id of a bot who can afford the bet, and is at no other table unless all are.
    /// `neighbours` are the ids of those at the table already.
    QString hire(int bet, const QStringList& neighbours, Random& random);
    void release(const QString& id) { --_tableCounts[id]; }
    /// A bot never runs out of chips: it gets new ones before a game that it could not pay for.
    void provide(const QString& id, int bet);

private:
    PlayerStore& _players;
    std::map<QString, int> _tableCounts;
};

} // namespace kardelo::server
