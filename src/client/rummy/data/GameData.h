#pragma once

#include "client/rummy/data/Records.h"

#include <limits>

namespace kardelo {

namespace room {
struct Room;
}

/// What the client knows for the whole run, reached as `GameData::get()`. It enforces nothing and stores nothing.
struct GameData {
    static GameData& get();

    // The table
    /// The game room that the player is in; none in the lobby.
    Ref<room::Room> room;
    bool isInGame = false;
    bool isSpectator = false;
    /// The demo game is being started.
    bool isPlayDemo = false;
    bool isPlayNow = false;
    bool isPlayerCreatedRoom = false;
    bool isJoinRoomClicked = false;
    /// How many players are seated.
    int inGameNoOfPlayer = 0;

    // Buddies and invitations
    /// The next join comes from the list of friends or from an invitation.
    bool isGamePlayFromOnlineList = false;
    /// The seat that an accepted invitation offered.
    int invitedSeatNo = -1;
    /// Those whom the player has invited and who have not answered.
    QStringList invitedFBIDList;
    /// An invitation's popup or count-down is showing.
    bool isBuddyInvitePopupIsOnScreen = false;
    std::vector<RummyPlayerInfo> myBuddyList;
    std::vector<RummyPlayerInfo> tempBuddyList;
    /// The friends on the social network who have the game, and those who have not.
    std::vector<FriendInfo> RummyFriends;
    std::vector<FriendInfo> NonRummyFriends;

    // Gifts and purchases
    /// Whom the next gift goes to.
    QString giftReceiverName;
    QString receiverGiftFBID;
    bool isSendingGiftToBot = false;
    /// The inbox.
    std::vector<GiftItemInfo> receivedGiftList;
    /// One list for each category; empty until the server has been asked.
    std::vector<std::vector<GiftShopItemInfo>> giftShopList;
    std::vector<GiftInfo> giftInventoryList;
    /// Empty until the server has been asked.
    std::vector<CreditsInfo> creditDetails;
    qint64 dailyBonusChips = 0;
    qint64 chipsUpdatedAfterInvite = 0;
    bool isInsufficientBalance = false;
    bool isShowPopupDisplaying = false;

    // The king of the day
    std::vector<LeaderRow> leaderBoardList;
    Standing playerStanding;
    QString kingFacebookID;
    QString kingOfTheDayName;
    int kingTotalWonGame = 0;

    // The signed-in player
    bool isNewPlayer = false;
    QString playerProfileLink;
    /// The server has sent the player's achievements and gifts. Before that, both lists hold only this run's news.
    bool isProfileLoaded = false;
    /// How full the HUD's experience bar is, and its text, such as "18/54".
    double levelScroll = std::numeric_limits<double>::quiet_NaN();
    QString expPrecent;

    // The start-up
    /// The start-up has got past its talk with the game server.
    bool gameLoaded = false;
    /// Where the launch came from, for analytics.
    QString st1;
    QString st2;
    QString st3;
    QString type;

    /// Does nothing when there is no such gift.
    void removeGiftFromList(int index);

    static QString KontagentApiKey();
    /// The base address of the social network's graph service, ending in "/".
    static QString faceBookUrl();
    /// The address of a user's picture on the social network.
    static QString getFacebookPath(const QString& id);
    static QString giftBasePath();
    /// The category is used as given; the folders are named in lower case.
    static QString getGiftPath(const QString& image, const QString& category,
                               const QString& extension = GiftItemInfo::GIFT_TYPE_PNG);

    /// The place of the first equal entry, or -1.
    static int getIndex(const QStringList& list, const QString& value) { return int(list.indexOf(value)); }

    /// How much more experience level `n + 1` spans than level `n`.
    static qint64 GetXPIncrementVal(int n);
    /// The experience that a level spans.
    static qint64 GatherXP(int level);
    /// The experience from the start of level 1 to the end of this level.
    static qint64 CummulativeXP(int level);
    /// The share of the level that is done. It is not finite for level 0.
    static double GetMaxExperienceForLevel(int level, qint64 experience);
    /// The title of a level, in the form that suits the signed-in player's gender.
    static QString getLevelsName(int level);

    /// Achievement `n` stands at `n - 1` of both lists. The last one has no phrase.
    static const QStringList AchievementNameList;
    static const QStringList AchievementActionList;
    /// The name, the icon and the brag of a player's achievement. Throws when there is none with that id.
    static AchievementUnlockInfo describeAchievement(int id, const QString& playerName);
};

} // namespace kardelo
