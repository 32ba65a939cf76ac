/*
 * Declares a handler whose private methods each answer one event type, registered by the
 * constructor. The event classes are only forward-declared, which suffices because the methods
 * take them by reference; the source file includes their definitions.
 */
#pragma once

#include "client/rummy/controllers/handlers/HandlerConcern.h"

namespace kardelo {

class AchievementUnlockEvent;
class AdminMessageReceived;
class ConnectionLostEvent;
class ContestLeaderBoardEvent;
class LevelUpPopupEvent;

/// Shows the celebrations and the notices that the server pushes.
class NoticeHandler : public HandlerConcern {
public:
    NoticeHandler();

private:
    void onDailyBonus();
    void onLevelUp(const LevelUpPopupEvent& event);
    void onAchievementUnlocked(const AchievementUnlockEvent& event);
    void onAdminMessage(const AdminMessageReceived& event);
    void onContestLeaderboard(const ContestLeaderBoardEvent& event);
    void onError();
    void onConnectionLost(const ConnectionLostEvent& event);
};

} // namespace kardelo
