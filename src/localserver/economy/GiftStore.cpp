/*
 * Keeps gifts in two tables: what each player owns, with a count, and every gift sent from one
 * player to another. `send` adds an exchange, `inbox` lists those not yet taken, and `take` marks
 * one as taken and raises the owner's count. Taken exchanges stay in their table, which lets
 * `countSentBy` count over all time. Rows hold only gift ids, which are resolved through the
 * catalogue on reading.
 */
#include "localserver/economy/GiftStore.h"

#include "localserver/Database.h"
#include "runtime/core/Error.h"

namespace kardelo::server {

GiftStore::GiftStore(Database& database) : _database(database)
{
    // The primary key on player and gift is what `addToInventory` runs into when the gift is owned
    // already.
    _database.run("CREATE TABLE IF NOT EXISTS owned_gifts (player TEXT, gift TEXT, count INTEGER, "
                  "PRIMARY KEY (player, gift))");
    _database.run("CREATE TABLE IF NOT EXISTS gift_exchanges (id INTEGER PRIMARY KEY AUTOINCREMENT, sender TEXT, "
                  "receiver TEXT, gift TEXT, is_taken INTEGER DEFAULT 0)");
}

std::vector<GiftStore::Owned> GiftStore::inventory(const QString& playerId) const
{
    std::vector<Owned> owned;
    for (const auto& row :
         _database.run("SELECT gift, count FROM owned_gifts WHERE player = ? ORDER BY rowid", {playerId}))
        owned.push_back({Gift::withId(row[0].toString()), row[1].toInt()});
    return owned;
}

bool GiftStore::owns(const QString& playerId, const Gift& gift) const
{
    return !_database.run("SELECT 1 FROM owned_gifts WHERE player = ? AND gift = ?", {playerId, gift.id}).empty();
}

void GiftStore::addToInventory(const QString& playerId, const Gift& gift)
{
    // The first copy inserts a row with a count of 1; a further one raises the count and keeps the
    // row, so the gift holds its place in the inventory's order.
    _database.run("INSERT INTO owned_gifts VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1",
                  {playerId, gift.id});
}

std::vector<GiftStore::Exchange> GiftStore::inbox(const QString& playerId) const
{
    std::vector<Exchange> waiting;
    for (const auto& row : _database.run(
             "SELECT id, gift, sender FROM gift_exchanges WHERE receiver = ? AND NOT is_taken ORDER BY id", {playerId}))
        waiting.push_back({row[0].toInt(), Gift::withId(row[1].toString()), row[2].toString()});
    return waiting;
}

int GiftStore::send(const QString& sender, const QString& receiver, const Gift& gift)
{
    _database.run("INSERT INTO gift_exchanges (sender, receiver, gift) VALUES (?, ?, ?)", {sender, receiver, gift.id});
    // Has to follow the insert directly, since SQLite gives the id of the connection's latest
    // insert.
    return _database.run("SELECT last_insert_rowid()").front()[0].toInt();
}

const Gift& GiftStore::take(const QString& playerId, int exchangeId)
{
    // All three conditions matter: the exchange exists, is addressed to this player and has not
    // been taken, so a second `take` of the same id throws.
    const auto rows = _database.run("SELECT gift FROM gift_exchanges WHERE id = ? AND receiver = ? AND NOT is_taken",
                                    {exchangeId, playerId});
    if (rows.empty())
        throw Error(QString("Gift %1 is not in the inbox of %2").arg(exchangeId).arg(playerId));

    // Looked up before anything is written, so an id that the catalogue lacks throws with the gift
    // still in the inbox.
    const Gift& gift = Gift::withId(rows.front()[0].toString());
    // Marking and adding belong together, or a failure between them would lose the gift. Within a
    // bot's purchase this nests in the transaction of `onGift`.
    _database.transaction([&] {
        _database.run("UPDATE gift_exchanges SET is_taken = 1 WHERE id = ?", {exchangeId});
        addToInventory(playerId, gift);
    });
    return gift;
}

int GiftStore::countSentBy(const QString& playerId) const
{
    return _database.run("SELECT COUNT(*) FROM gift_exchanges WHERE sender = ?", {playerId}).front()[0].toInt();
}

} // namespace kardelo::server
