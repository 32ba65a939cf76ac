#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/events/RummyEvent.h"

namespace kardelo {

/// The player's level, experience and chips as they now stand.
class LevelUpEvent : public Notification<LevelUpEvent> {
public:
    LevelUpEvent(int level, qint64 experience, qint64 chips)
        : Cloneable(LEVEL_UP), _level(level), _experience(experience), _chips(chips)
    {
    }

    int Level() const { return _level; }
    qint64 Experience() const { return _experience; }
    qint64 Chips() const { return _chips; }

private:
    int _level;
    qint64 _experience;
    qint64 _chips;
};

/// The player has reached a new level.
class LevelUpPopupEvent : public Notification<LevelUpPopupEvent> {
public:
    LevelUpPopupEvent(int level, QString bbragText, QStringList unlockItem)
        : Cloneable(LEVEL_UP_POPUP_EVENTS),
          _level(level),
          _bbragText(std::move(bbragText)),
          _unlockItem(std::move(unlockItem))
    {
    }

    int Level() const { return _level; }
    const QString& BbragText() const { return _bbragText; }
    /// The names of what the level unlocks.
    const QStringList& UnlockItem() const { return _unlockItem; }

private:
    int _level;
    QString _bbragText;
    QStringList _unlockItem;
};

/// The player has unlocked an achievement.
class AchievementUnlockEvent : public Notification<AchievementUnlockEvent> {
public:
    AchievementUnlockEvent(QString unlockAchievement, int achievementID, QString heading, QString achievementIconPath,
                           QString caption)
        : Cloneable(ACHIEVEMENT_UNLOCKED_EVENT),
          _unlockAchievement(std::move(unlockAchievement)),
          _achievementID(achievementID),
          _heading(std::move(heading)),
          _achievementIconPath(std::move(achievementIconPath)),
          _caption(std::move(caption))
    {
    }

    /// The sentence to share.
    const QString& UnlockAchievement() const { return _unlockAchievement; }
    int AchievementID() const { return _achievementID; }
    const QString& Heading() const { return _heading; }
    const QString& AchievementIconPath() const { return _achievementIconPath; }
    const QString& Caption() const { return _caption; }

private:
    QString _unlockAchievement;
    int _achievementID;
    QString _heading;
    QString _achievementIconPath;
    QString _caption;
};

/// The player's own achievements.
class MyProfileDetailsEvent : public Notification<MyProfileDetailsEvent> {
public:
    explicit MyProfileDetailsEvent(std::vector<int> achievements)
        : Cloneable(MY_PROFILE_DETAILS_EVENT), _achievements(std::move(achievements))
    {
    }

    const std::vector<int>& Achievements() const { return _achievements; }

private:
    std::vector<int> _achievements;
};

/// Another player's profile.
class PlayerInfoStatsEvent : public Notification<PlayerInfoStatsEvent> {
public:
    PlayerInfoStatsEvent(int level, qint64 chips, int gamesWon, int rank, int gameLost, qint64 experience,
                         qint64 pindroGold, std::vector<int> achievements, QString facebookID, QString playerName)
        : Cloneable(PLAYER_STATS_EVENT),
          _level(level),
          _chips(chips),
          _gamesWon(gamesWon),
          _rank(rank),
          _gameLost(gameLost),
          _experience(experience),
          _pindroGold(pindroGold),
          _achievements(std::move(achievements)),
          _facebookID(std::move(facebookID)),
          _playerName(std::move(playerName))
    {
    }

    int Level() const { return _level; }
    qint64 Chips() const { return _chips; }
    int GamesWon() const { return _gamesWon; }
    int Rank() const { return _rank; }
    int GameLost() const { return _gameLost; }
    qint64 Experience() const { return _experience; }
    qint64 PindroGold() const { return _pindroGold; }
    const std::vector<int>& Achievements() const { return _achievements; }
    const QString& FacebookID() const { return _facebookID; }
    const QString& PlayerName() const { return _playerName; }

private:
    int _level;
    qint64 _chips;
    int _gamesWon;
    int _rank;
    int _gameLost;
    qint64 _experience;
    qint64 _pindroGold;
    std::vector<int> _achievements;
    QString _facebookID;
    QString _playerName;
};

/// The actions that the server rewards.
class UserActionEvent : public Notification<UserActionEvent> {
public:
    explicit UserActionEvent(std::vector<UIAction> actionList)
        : Cloneable(USER_ACTION_EVENT), _actionList(std::move(actionList))
    {
    }

    const std::vector<UIAction>& ActionList() const { return _actionList; }

private:
    std::vector<UIAction> _actionList;
};

/// The king-of-the-day board. Making one records the board and its king in `GameData`.
class LeaderBoardInfoEvent : public Notification<LeaderBoardInfoEvent> {
public:
    LeaderBoardInfoEvent(std::vector<LeaderRow> leaderBoardInfo, Standing playerStanding);

    const std::vector<LeaderRow>& LeaderBoardInfo() const { return _leaderBoardInfo; }
    const Standing& PlayerStanding() const { return _playerStanding; }

private:
    std::vector<LeaderRow> _leaderBoardInfo;
    Standing _playerStanding;
};

/// The leaders of a contest.
class ContestLeaderBoardEvent : public Notification<ContestLeaderBoardEvent> {
public:
    explicit ContestLeaderBoardEvent(std::vector<ContestLeaderInfo> contestLeaderList)
        : Cloneable(CONTEST_LEADER_BOARD_EVENT), _contestLeaderList(std::move(contestLeaderList))
    {
    }

    const std::vector<ContestLeaderInfo>& ContestLeaderList() const { return _contestLeaderList; }

private:
    std::vector<ContestLeaderInfo> _contestLeaderList;
};

} // namespace kardelo
