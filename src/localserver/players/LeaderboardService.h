#pragma once

#include "localserver/Commands.h"

namespace kardelo::server {

/// The king of the day and the runners-up: who has won the most games today.
class LeaderboardService : public Service {
public:
    static constexpr int LEADERS_SHOWN = 10;

    explicit LeaderboardService(LocalServer& server);

    void recordWin(const QString& id, int chipsEarned);

private:
    void onKingOfTheDay(const Request& request);
};

} // namespace kardelo::server
