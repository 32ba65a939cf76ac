#pragma once

#include "localserver/Service.h"

#include <map>

namespace kardelo::server {

/// The ids by which the client knows the achievements that the server awards.
namespace achievement {
constexpr int FIVE_INVITED = 1;
constexpr int TEN_INVITED = 2;
constexpr int FIFTEEN_INVITED = 3;
constexpr int FIRST_GIFT = 4;
constexpr int FIFTY_GIFTS = 6;
constexpr int CHAMPAGNE_FOR_ALL = 7;
constexpr int HUNDRED_GIFTS = 8;
constexpr int FIRST_WIN = 9;
constexpr int TWO_WINS_IN_A_ROW = 10;
constexpr int TEN_WINS_IN_A_ROW = 11;
/// Levels 20, 30, 40 and 50 follow.
constexpr int LEVEL_10 = 17;
constexpr int POOL_101 = 22;
constexpr int POOL_201 = 23;
constexpr int STEAK = 25;
constexpr int THREE_DRINKS = 26;
} // namespace achievement

/// Experience, levels and achievements. What is earned at a table is celebrated back in the lobby, where no popup
/// can cost the player a turn.
class ProgressService : public Service {
public:
    static constexpr int HIGHEST_LEVEL = 50;

    using Service::Service;

    /// The experience that a level spans. The client draws its bar by the same curve.
    static int levelSpan(int level);

    void addExperience(const QString& id, int amount);
    void recordGame(const QString& id, bool hasWon);
    /// Does nothing when the player has it already.
    void unlock(const QString& id, int achievement);
    /// Pushes the stored chips, level and experience to a player, if online.
    void sendData(const QString& id) const;

    void leftRoom(Session& session, ServerRoom&) override;

private:
    struct Celebration {
        QString command;
        TypedObject parameters;
    };

    void celebrate(const QString& id, Celebration celebration);
    void sendCelebrations(const QString& id);

    std::map<QString, std::vector<Celebration>> _waiting;
};

} // namespace kardelo::server
