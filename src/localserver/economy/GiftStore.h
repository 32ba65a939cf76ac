#pragma once

#include "localserver/economy/GiftCatalogue.h"

#include <vector>

namespace kardelo::server {

class Database;

/// The gifts in the database: those that players own, and every gift that one has sent to another.
class GiftStore {
public:
    struct Owned {
        const Gift& gift;
        int count;
    };

    /// A gift that waits in an inbox.
    struct Exchange {
        int id;
        const Gift& gift;
        QString sender;
    };

    explicit GiftStore(Database& database);

    /// In the order in which the player first got them.
    std::vector<Owned> inventory(const QString& playerId) const;
    bool owns(const QString& playerId, const Gift& gift) const;
    void addToInventory(const QString& playerId, const Gift& gift);

    /// Oldest first.
    std::vector<Exchange> inbox(const QString& playerId) const;
    /// Puts a gift into the receiver's inbox. Gives the id of the exchange, which no other has had or will have.
    int send(const QString& sender, const QString& receiver, const Gift& gift);
    /// Moves a gift from a player's inbox to their inventory. Throws when it does not wait there.
    const Gift& take(const QString& playerId, int exchangeId);
    int countSentBy(const QString& playerId) const;

private:
    Database& _database;
};

} // namespace kardelo::server
