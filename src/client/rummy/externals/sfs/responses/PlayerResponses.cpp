/*
 * Takes in the server's answers about the player: profile, levels, achievements, actions and the
 * leaderboard. The largest case is onPlayerInfo, which first parses the answer into a PlayerInfo,
 * then deals with friends, bonus and newcomers, and last announces a freshly built Player. Shared
 * state lives in GameData and in the player that Global holds. Small read functions turn keys into
 * records, and the handlers pass these on in events.
 */
#include "client/rummy/externals/sfs/responses/Response.h"

#include "client/Global.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/events/ProgressEvents.h"
#include "client/rummy/externals/sfs/SmartFoxClient.h"
#include "client/rummy/externals/sfs/requests/FriendRequests.h"
#include "client/rummy/player/Player.h"

namespace kardelo {

// The player's data, progress and standing.

namespace {

/// What "PlayerInfo" says.
struct PlayerInfo {
    bool isNewPlayer = false;
    // Unset means that no bonus was sent. That differs from a bonus of 0 chips, which would still
    // raise the pop-up in onPlayerInfo.
    std::optional<int> dailyBonusChips;
    /// Empty when the server sent no data.
    Ref<Player> player;
    // Reaches GameData only together with a player; without one, the value there stays as it was.
    int chipsUpdatedAfterInvite = 0;
};

PlayerInfo readPlayerInfo(const room::TypedObject& keys)
{
    PlayerInfo info;
    info.isNewPlayer = keys.getBool("IsNewPlayer");
    if (keys.hasValue("DailyBonus"))
        info.dailyBonusChips = keys.getObject("DailyBonus").getInt("Chips");

    const room::TypedArray& rows = keys.getArray("PlayerData");
    // An empty array and a null first row both mean no data. The newcomer flag and the bonus read
    // above are still returned.
    if (rows.isEmpty() || rows.get(0).isNull())
        return info;
    const room::TypedObject& row = rows.getObject(0);
    const Ref<Player> known = Global::player();
    info.chipsUpdatedAfterInvite = row.getInt("ChipsUpdatedAfterInvite");
    // A new Player is built and the known one is left unchanged. Identity fields such as the id
    // and the name are carried over, so Global::player() must be set before this answer is
    // handled.
    info.player = make<Player>(known->FacebookID(), known->FacebookName(), known->Gender(), known->MailID(),
                               known->Birthday(), keys.getText("Location"));
    // The values come from two levels of the answer: rank and gift from the top, and gold, level,
    // experience and chips from the row.
    info.player->updateInfo(keys.getInt("Rank"), keys.getText("GiftID"), readGiftPath(keys, "Image"),
                            row.getInt("PindroGold"), readOrdinal(row, "Level"), row.getInt("Experience"),
                            row.getInt("Chips"));
    return info;
}

/// Has the server make buddies of the friends who play, and credit the app requests that brought the player here.
void addFriendsAsBuddies(const Response& r)
{
    // The client gets the current friends first, because the questions about new ones below are
    // put to that same client.
    r.client.resetRummyFriends(GameData::get().RummyFriends);
    // With nobody new to add, the function ends here and the app requests are not credited either.
    if (!r.client.isNewBuddyToAdd())
        return;
    // Empty parts are skipped: "12,,34," sends requests for 12 and 34, and an empty text sends
    // none.
    for (const QString& requestId : Global::getFlashParam("requestid").toString().split(',', Qt::SkipEmptyParts))
        r.send(AddFriendRequest(requestId, ownId()));
    r.send(SetDefaultFriendsRequest(r.client.newRummyFriends()));
}

void onPlayerInfo(const Response& r)
{
    // The whole answer is parsed before anything is sent, stored or raised, so a read that throws
    // leaves nothing half done.
    const PlayerInfo info = readPlayerInfo(r.keys);
    GameData& data = GameData::get();

    addFriendsAsBuddies(r);
    if (info.dailyBonusChips) {
        // The event carries no amount, so the chips have to be in GameData before it is raised.
        data.dailyBonusChips = *info.dailyBonusChips;
        r.raise(RummyEvent::DAILY_BONUS_POPUP);
    }
    if (info.isNewPlayer) {
        r.raise(RummyEvent::PLAYING_FOR_FIRST_TIME);
        r.send(OnlinePlayerRequest(r.client.getOnlineBuddiesCount()));
    }
    // Written whether true or false, so an answer for a returning player clears an earlier true.
    data.isNewPlayer = info.isNewPlayer;
    if (info.player) {
        // Stored ahead of the event, so a listener that looks in GameData finds the value that
        // belongs to this player.
        data.chipsUpdatedAfterInvite = info.chipsUpdatedAfterInvite;
        r.raise(PlayerInfoReceivedEvent(info.player));
    }
}

void onPlayerDataUpdated(const Response& r)
{
    // An update about another user is dropped; without this test, someone else's level would be
    // announced as the player's own.
    if (r.keys.getText("FacebookID") == ownId())
        r.raise(LevelUpEvent(readOrdinal(r.keys, "Level"), r.keys.getInt("Experience"), r.keys.getInt("Chips")));
}

void onLevelUp(const Response& r)
{
    QStringList unlocks;
    // Each item is an object with one text of interest: two items whose "Unlock" is "A" and "B"
    // give the list A, B.
    for (const room::TypedValue& item : r.keys.getArray("Unlocks"))
        unlocks.append(item.asObject().getText("Unlock"));
    r.raise(LevelUpPopupEvent(readOrdinal(r.keys, "LevelNumber"), r.keys.getText("BragText"), unlocks));
}

std::vector<int> readAchievements(const room::TypedObject& keys)
{
    return readEachInt(keys.getArray("Achievements"), "AchievementID");
}

void onPlayerInfoStats(const Response& r)
{
    const room::TypedObject& keys = r.keys;
    r.raise(PlayerInfoStatsEvent(readOrdinal(keys, "Level"), keys.getInt("Chips"), keys.getInt("GamesWon"),
                                 keys.getInt("Rank"), keys.getInt("GamesLost"), keys.getInt("Experience"),
                                 keys.getInt("PindroGold"), readAchievements(keys), keys.getText("FacebookID"),
                                 keys.getText("Name")));
}

void onPlayerProfileData(const Response& r)
{
    // The achievements are read before the inventory is replaced, and the event is raised after
    // it, so listeners already find the new inventory in GameData.
    const MyProfileDetailsEvent event(readAchievements(r.keys));
    GameData::get().giftInventoryList = readInventory(r.keys);
    r.raise(event);
}

void onNewAchievement(const Response& r)
{
    // An answer without keys announces nothing and leaves the player's list alone.
    if (r.keys.isEmpty())
        return;
    const Ref<Player> player = Global::player();
    const auto info = GameData::describeAchievement(r.keys.getInt("AchievementID"), player->FacebookName());
    // The player's own list is extended before the event, so a listener that counts the
    // achievements includes the new one.
    player->TotalAchievements().push_back(info.AchievementID);
    r.raise(AchievementUnlockEvent(info.AachievementMsg, info.AchievementID, info.Heading, info.AchievementIconPath,
                                   info.Caption));
}

UIAction readAction(const room::TypedObject& row)
{
    return {
        .ActionID = row.getInt("action_id"),
        .Description = row.getText("desc"),
        .Chips = row.getInt("chips"),
        .TimesToAllowed = row.getInt("times"),
        .LastActedAction = row.getDouble("last_acted"),
        .Counter = row.getInt("ctr"),
    };
}

void onUserActions(const Response& r)
{
    r.raise(UserActionEvent(readEach(r.keys.getArray("arractions"), readAction)));
}

LeaderRow readLeader(const room::TypedObject& row)
{
    // Matched by position: the games won come before the chips earned, and as both are ints, a
    // swap would go unnoticed.
    return {row.getText("FacebookID"), row.getText("Name"), row.getInt("GamesWon"), row.getInt("ChipsEarned")};
}

/// Rank 0 when the answer carries no standing: the player has none today.
Standing readStanding(const room::TypedObject& keys)
{
    // The key is tested first, so getObject is not asked for a standing that was never sent.
    if (!keys.contains("PlayerStandings"))
        return {};
    const room::TypedObject& own = keys.getObject("PlayerStandings");
    return {own.getInt("Rank"), own.getInt("GamesWon"), own.getInt("ChipsEarned")};
}

void onKingOfTheDay(const Response& r)
{
    const Standing standing = readStanding(r.keys);
    r.raise(LeaderBoardInfoEvent(readEach(r.keys.getArray("Leaders"), readLeader), standing));
}

constexpr Response::Row ROWS[] = {
    {"PlayerInfo", onPlayerInfo},
    {"PlayerDataUpdated", onPlayerDataUpdated},
    {"LevelUp", onLevelUp},
    {"PlayerInfoStats", onPlayerInfoStats},
    {"PlayerProfileData", onPlayerProfileData},
    {"NewAchievement", onNewAchievement},
    {"alluacts", onUserActions},
    {"KingOfTheDay", onKingOfTheDay},
};

} // namespace

std::span<const Response::Row> playerResponses()
{
    // The table has static storage, so the span stays valid for the whole run, and its length
    // follows the array when a row is added.
    return ROWS;
}

} // namespace kardelo
