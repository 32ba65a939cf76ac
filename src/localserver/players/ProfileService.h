#pragma once

#include "localserver/Commands.h"

namespace kardelo::server {

/// Tells players about themselves and about each other. Both answers open a popup, so neither is ever pushed.
class ProfileService : public Service {
public:
    explicit ProfileService(LocalServer& server);

private:
    void onProfileData(const Request& request);
    void onPlayerStats(const Request& request);
    TypedArray describeAchievements(const QString& playerId) const;
};

} // namespace kardelo::server
