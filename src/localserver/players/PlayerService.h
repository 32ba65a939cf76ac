#pragma once

#include "localserver/Commands.h"

namespace kardelo::server {

/// Greets players: makes the record of a new one, pays the daily bonus, and tells each their balance.
class PlayerService : public Service {
public:
    explicit PlayerService(LocalServer& server);

    /// Today, as `PlayerRecord::lastVisitDay` counts.
    static qint64 today();

    /// Pushes the stored chips and gold to a player, if online.
    void sendBalance(const QString& id) const;

private:
    void onUserInfo(const Request& request);
};

} // namespace kardelo::server
