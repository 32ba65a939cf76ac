/*
 * Supplies sample server responses, each with the keys to send and the texts of the events the hub
 * should raise from them. Where it matters, a case also lists the commands the client sends back
 * and the keys it can do without. Five builders cover play, seats, players, economy and lobby;
 * `responseCases` joins them once, in that order, and `responseCase` picks the first one for a
 * command. The expected texts depend on the set-up of `LinkTest`, such as the player "asha" and
 * the base URL "base/".
 */
#include "client/link/ResponseCases.h"

#include "runtime/core/Error.h"

namespace kardelo {

using Keys = room::TypedObject;
using List = room::TypedArray;
using Cases = std::vector<ResponseCase>;

// Suits run from 0 to 3 as heart, spade, diamond and club, and ranks from 0 for the ace to 12 for
// the king. So (3, 12) reads as `K_Club` and (2, 1) as `2_Diamond`; -1 for both stands for no
// card.
Keys wireCard(int suit, int rank)
{
    return {{"Suit", suit}, {"Rank", rank}};
}

// Only the seat and the winner flag vary; the other values are fixed so that expected texts can
// spell them out. The row for seat 2 as winner reads (2, 5, -250, 20, 60, true, [[A_Heart,
// 2_Heart]]).
Keys scoreRow(int seat, bool isWinner)
{
    const Keys group{{"Sequence", List{wireCard(0, 0), wireCard(0, 1)}}};
    return {{"SeatNo", seat},   {"ExperienceEarned", 5}, {"ChipsEarned", -250}, {"CurrentScore", 20},
            {"TotalScore", 60}, {"IsWinner", isWinner},  {"Slots", List{group}}};
}

namespace {

const Keys SEAT_3{{"SeatNo", 3}};

// Several commands end in the same `Show` event and differ in its second number, from 1 for
// `ShowInitiated` to 5 for `CardsShownDone`; the seat is 0 when the response names none. The demo
// commands come back as events of the same name, except that `demopickacard` with `PickFrom` 1
// gives `demopickacarded`. The cases at the end that have just a command expect neither an event
// nor a request.
Cases playCases()
{
    // Holds what a watcher is told, without a discarded card, so the first case shows `none` in
    // its place. Rank 9 of suit 1 reads as `10_Spade`. The text ends in 1 although `Round` is 0.
    const Keys watched{{"OpenJokerSuit", 1}, {"OpenJokerRank", 9}, {"Round", 0}, {"WhoseTurn", -1}, {"Tick", 12}};
    // The cases add `LastCardOnDiscard` to a copy of this. A card of -1 and -1 there reads as
    // `nocard`, whereas a pick from the deck, which has no such key, reads as `none`.
    const Keys pickedOpen{{"PickedFrom", 1}, {"WhoPicked", "ravi"}};
    // The parts of a case are the command, its keys, the expected events, the commands sent back
    // and the keys that may be absent. An empty list has to hold the fourth place when only the
    // fifth is needed.
    return {
        {"Ready",
         {{"BetVal", 500},
          {"Cards", List{wireCard(3, 12), wireCard(0, 0)}},
          {"Round", 1},
          {"OpenJoker", wireCard(3, 7)},
          {"WhoseTurn", 2},
          {"FirstCard", wireCard(2, 10)}},
         {"GameStarted(2, J_Diamond, 8_Club, [K_Club, A_Heart], 500, 1)"}},
        {"GameStarted", watched, {"SpectatorGameStarted(10_Spade, none, -1, 12, 1)"}},
        {"GameStarted",
         Keys(watched).put("DiscardedCard", wireCard(0, 4)),
         {"SpectatorGameStarted(10_Spade, 5_Heart, -1, 12, 1)"},
         {},
         {"DiscardedCard"}},
        {"TurnOver",
         {{"WasTurnMissed", true}, {"DiscardedCard", wireCard(3, 7)}, {"WhoseTurn", 4}},
         {"TurnComplete(true, 8_Club, 4)"}},
        {"NewCardReceived", {{"CardPicked", wireCard(1, 11)}}, {"CardPicked(Q_Spade)"}},
        {"PlayerPickedCard", {{"PickedFrom", 0}, {"WhoPicked", "ravi"}}, {"OpponentPickedCard(none, 0, ravi)"}},
        {"PlayerPickedCard",
         Keys(pickedOpen).put("LastCardOnDiscard", wireCard(2, 1)),
         {"OpponentPickedCard(2_Diamond, 1, ravi)"}},
        {"PlayerPickedCard",
         Keys(pickedOpen).put("LastCardOnDiscard", wireCard(-1, -1)),
         {"OpponentPickedCard(nocard, 1, ravi)"}},
        {"DeckOver", {}, {"DeckCompleted"}},
        {"ShuffleDiscard", {}, {"DeckShuffled"}},
        {"ShowInitiated", SEAT_3, {"Show(3, 1)"}},
        {"GameOverShowCards", SEAT_3, {"Show(3, 2)"}},
        {"ReadyForEvaluation", {}, {"Show(0, 3)"}},
        {"ShowTimeOut", {}, {"Show(0, 3)"}},
        {"ShowFailed", SEAT_3, {"Show(3, 4)"}},
        {"CardsShownDone", SEAT_3, {"Show(3, 5)"}},
        {"PlayersYetToShow",
         {{"ActivePlayers", List{SEAT_3, Keys{{"SeatNo", 1}}}}, {"TimeRemaining", qint64(40)}},
         {"PlayerYetToShow([3, 1], 40)"}},
        {"ShowScoreCard",
         {{"IsGameOver", true},
          {"Winner", 2},
          {"KickedOutPlayers", List{4, 0}},
          {"ScoreBoardData", List{scoreRow(2, true)}}},
         {"ShowScoreCard(2, [(2, 5, -250, 20, 60, true, [[A_Heart, 2_Heart]])], [4, 0])"},
         {},
         {"KickedOutPlayers"}},
        {"ShowScoreCard", {{"IsGameOver", false}, {"ScoreBoardData", List{}}}, {"ShowScoreCard(-1, [], [])"}},
        {"DefaultWinner", {{"Winner", 1}}, {"WinByDefault(1)"}},

        {"demostart", {}, {"demostart"}},
        {"demooppenentjoined", {}, {"demooppenentjoined"}},
        {"sortbysequence", {}, {"sortbysequence"}},
        {"sortbyset", {}, {"sortbyset"}},
        {"botturn", {}, {"botturn"}},
        {"demodiscardcard", {}, {"demodiscardcard"}},
        {"demodeclaregame", {}, {"demodeclaregame"}},
        {"demopickacard", {{"PickFrom", 1}}, {"demopickacarded"}},
        {"demopickacard", {{"PickFrom", 2}}, {"demopickacard"}},

        {"PickError"},
        {"ReadyOpenDeckCard"},
        {"GameOver"},
        {"UpdateWinner"},
        {"FriendsAdded"},
        {"GoToLobby"},
    };
}

// Responses about who sits at the table and what becomes of them. A countdown without a number
// starts at 30, while `GameCountdownRunning` brings its own.
Cases seatCases()
{
    // A gift's picture is made from the base URL, the category in lower case and the gift's name
    // as it stands, so "Drinks" and "Tea" give base/gifts/drinks/Tea.png. With `GiftName` empty
    // the picture stays empty too, and the category is not needed.
    const Keys seated{{"SeatNo", 3},  {"ExternalID", "ravi"}, {"Name", "Ravi"},          {"Level", 7},
                      {"Chips", 900}, {"GiftName", "Tea"},    {"CategoryName", "Drinks"}};
    // `NewPlayerJoined` uses the keys without these two, and its text then shows 0 for the
    // experience and an empty gift id.
    const Keys opponent = Keys(seated).put("Experience", 40).put("GiftID", "12");
    // The null entry in the first list of opponents must be passed over without an error, leaving
    // one opponent in the event. `IsBot` stands beside the list and not inside an entry, yet it
    // shows up in the opponent's text.
    return {
        {"OpponentInfo",
         {{"IsBot", true}, {"Opponents", List{nullptr, opponent}}},
         {"OpponentInfo([(ravi, Ravi, true, 3, 0, 12, base/gifts/drinks/Tea.png, 0, 7, 40, 900)])"}},
        {"OpponentInfo",
         {{"IsBot", false}, {"Opponents", List{Keys(opponent).put("GiftName", "")}}},
         {"OpponentInfo([(ravi, Ravi, false, 3, 0, 12, '', 0, 7, 40, 900)])"},
         {},
         {"CategoryName"}},
        {"NewPlayerJoined",
         Keys(seated).put("IsBot", false),
         {"NewPlayerJoined((ravi, Ravi, false, 3, 0, '', base/gifts/drinks/Tea.png, 0, 7, 0, 900))"}},
        {"FailedToAdd", {}, {"FailedToTakeSeatEvent"}},
        {"StartCountDown", {}, {"GameStartCountDown(30)"}},
        {"GameCountdownRunning", {{"Countdown", 12}}, {"GameStartCountDown(12)"}},
        {"GetSetGo", {}, {"GetSetGoEvent"}},
        {"TableBet", {{"PotValue", 1500}}, {"TableBet(1500)"}},
        {"PlayerDropped", SEAT_3, {"PlayerDropped(3)"}},
        {"PlayerDisconnected", SEAT_3, {"PlayerDisconnected(3)"}},
        {"GameOverForPlayer", {{"FacebookID", "ravi"}, {"SeatNo", 3}}, {"PlayerLost(ravi, 3)"}},
        {"PlayerQuit", {{"ExternalID", "ravi"}, {"SeatNo", -1}}, {"PlayerLeftGame(ravi, -1)"}},
        {"KickOut", {}, {"KickOutFromGame"}},
        {"QuitXP", {{"XP", 2}, {"LoseXP", 5}, {"Penalty", 0.25f}}, {"QuitXPEvent(2, 5, 0.25)"}},
        {"NotEligibleForXp", {}, {"NotEligibleForXP"}},
        {"xchat"},
    };
}

// Used in the profile and in the inventory. Neither expected result shows it: the profile event
// lists achievements alone, and the inventory raises no event.
const Keys OWNED_GIFT{{"Image", "tea"},           {"Name", "Tea"},   {"GiftID", "12"},
                      {"CategoryName", "Drinks"}, {"CategoryID", 2}, {"Count", 3}};

// The player's own data and that of others. `PlayerDataUpdated` raises `LevelUp` for "asha", the
// player herself, and nothing for "ravi".
Cases playerCases()
{
    // The event carries `Chips`, 5000, and not the 75 of `ChipsUpdatedAfterInvite`.
    const Keys data{
        {"ChipsUpdatedAfterInvite", 75}, {"Chips", 5000}, {"PindroGold", 8}, {"Level", 4}, {"Experience", 30}};
    // The ids are deliberately not in rising order: the expected texts keep them as [9, 4], so
    // sorting them would show.
    const List achievements{Keys{{"AchievementID", 9}}, Keys{{"AchievementID", 4}}};
    const Keys action{{"action_id", 6}, {"desc", "Refill"},  {"chips", 250},
                      {"times", 3},     {"last_acted", 1.5}, {"ctr", 1}};
    const Keys leader{{"FacebookID", "ravi"}, {"Name", "Ravi"}, {"GamesWon", 9}, {"ChipsEarned", 7000}};
    // A new player with a daily bonus gets three events, and the client then asks for the app's
    // users; an empty `PlayerData` gives none of this. The texts for achievement 10 are not in the
    // response, so the client has to supply them, and without an id no event is raised.
    return {
        {"PlayerInfo",
         {{"PlayerData", List{data}},
          {"IsNewPlayer", true},
          {"Rank", 17},
          {"DailyBonus", Keys{{"Chips", 100}}},
          {"Image", "Tea"},
          {"CategoryName", "Drinks"},
          {"GiftID", "12"},
          {"Location", "Pune"}},
         {"DailyBonusPopup", "PlayingForFirstTime",
          "PlayerInfoReceived((asha, Asha, false, -1, 17, 12, base/gifts/drinks/Tea.png, 8, 4, 30, 5000))"},
         {"cm.getappusers"},
         {"DailyBonus"}},
        {"PlayerInfo",
         {{"PlayerData", List{}}, {"IsNewPlayer", false}, {"DailyBonus", nullptr}},
         {},
         {},
         {"DailyBonus"}},
        {"PlayerDataUpdated",
         {{"FacebookID", "asha"}, {"Level", 5}, {"Experience", 11}, {"Chips", 800}},
         {"LevelUp(5, 11, 800)"}},
        {"PlayerDataUpdated", {{"FacebookID", "ravi"}}},
        {"LevelUp",
         {{"LevelNumber", 5}, {"Unlocks", List{Keys{{"Unlock", "Tea"}}}}, {"BragText", "Five"}},
         {"LevelUpPopopEvents(5, Five, [Tea])"}},
        {"PlayerInfoStats",
         {{"Level", 1},
          {"Chips", 2},
          {"GamesWon", 3},
          {"Rank", 4},
          {"GamesLost", 5},
          {"Experience", 6},
          {"PindroGold", 7},
          {"Achievements", achievements},
          {"FacebookID", "ravi"},
          {"Name", "Ravi"}},
         {"PlayerStats(1, 2, 3, 4, 5, 6, 7, [9, 4], ravi, Ravi)"}},
        {"PlayerProfileData",
         {{"Gifts", List{OWNED_GIFT}}, {"Achievements", achievements}},
         {"MyProfileDetailsEvent([9, 4])"}},
        {"NewAchievement",
         {{"AchievementID", 10}},
         {"AchievementUnlocked(Asha has just unlocked Double win by winning 2 games in a row in Kardelo., 10, Double "
          "win, 10.png, Double win)"},
         {},
         {"AchievementID"}},
        {"NewAchievement"},
        {"alluacts", {{"arractions", List{action}}}, {"UserActionEvent([(6, Refill, 250, 3, 1.5, 1)])"}},
        {"KingOfTheDay",
         {{"Leaders", List{leader}}, {"PlayerStandings", Keys{{"Rank", 8}, {"GamesWon", 2}, {"ChipsEarned", 300}}}},
         {"LeaderboardInfoReceived([(ravi, Ravi, 9, 7000)], (8, 2, 300))"},
         {},
         {"PlayerStandings"}},
        // A player who has no standing today.
        {"KingOfTheDay", {{"Leaders", List{leader}}}, {"LeaderboardInfoReceived([(ravi, Ravi, 9, 7000)], (0, 0, 0))"}},
    };
}

// Money and gifts. Some responses make the client ask again: `ChipsAndGoldUpdated` is followed by
// `cm.gold`, and `TableGift` raises no event but fetches the gift inbox.
Cases economyCases()
{
    // Fractions are cut off and not rounded, so a `Currency` of 99.99 appears as 99.
    const Keys pack{{"CurrencyType", "INR"}, {"Currency", 99.99}, {"INR", 98.0}, {"PindroGold", 5.0}, {"RCID", 2},
                    {"RummyChips", 10000.0}, {"FBCredit", 20.0}};
    // Here the picture's path is built from `Image`, so it ends in tea.png, unlike the seat cases,
    // which use the gift's name.
    const Keys inboxGift{{"GiftID", "12"},   {"Name", "Tea"},      {"Image", "tea"},      {"CategoryName", "Drinks"},
                         {"Sender", "ravi"}, {"Receiver", "asha"}, {"GiftExchangeID", 77}};
    // A shop gift has no category of its own; the event takes "Drinks" and 2 from the entry around
    // it and leaves the image as a bare name.
    const Keys shopGift{{"GiftID", "12"}, {"Name", "Tea"}, {"Image", "tea"}, {"Chips", 50}};
    return {
        {"PlayerPindroGold", {{"PindroGold", 8}, {"Chips", 900}}, {"GoldUpdated(8, 900)"}},
        {"ChipsAndGoldUpdated",
         {{"NewChips", 250.9}, {"PindroGoldConverted", 2}, {"ChipsConverted", 200.5}, {"PindroGoldRemaining", 6}},
         {"GoldToChipsConverted(250, 2, 200, 6)"},
         {"cm.gold"}},
        {"CreditsScreen", {{"CurrencyValues", List{pack}}}, {"CreditsDetailsEvent([(INR, 99, 98, 5, 2, 10000, 20)])"}},
        {"InviteBonus", {{"Chips", 900}, {"Bonus", 100}}, {"InviteBonusChips(900, 100)"}},
        {"InsufficientChips", {}, {"InsufficientChipsEvent"}},
        {"BuyChips", {}, {"BuyChipsRequest"}},
        {"Gifts",
         {{"GiftsArray", List{inboxGift}}},
         {"PendingGiftsLoaded([(12, Tea, base/gifts/drinks/tea.png, ravi, asha, 77)])"}},
        {"GiftShop",
         {{"Items", List{Keys{{"CategoryID", 2}, {"CategoryName", "Drinks"}, {"Gifts", List{shopGift}}}}}},
         {"GiftShopEvent([[(12, Tea, tea, Drinks, 2, 50)]])"}},
        {"GiftInventory", {{"Gifts", List{OWNED_GIFT}}}},
        {"UpdatePlayerGift",
         {{"GiftID", "12"},
          {"GiftName", "Tea"},
          {"ImageName", "tea"},
          {"CategoryName", "Drinks"},
          {"Receiver", "ravi"}},
         {"UpdateGift((12, Tea, base/gifts/drinks/tea.png, '', ravi, 0), 1)"}},
        {"TableGift", {}, {}, {"cm.giftinbox"}},
    };
}

// Invitations, rooms and notices. `RoomStatus` needs no more than `IsFull` when the room is full,
// and an empty `Players` list raises no event.
Cases lobbyCases()
{
    // `IsAutoRefused` is left out here and counts as false, which the expired invitation shows;
    // the refused one adds it as true.
    const Keys outcome{{"Invitee", "ravi"},
                       {"Inviter", "asha"},
                       {"InviteType", "JoinNewGame"},
                       {"InviteeName", "Ravi"},
                       {"InvitationID", 5}};
    // Without a nickname and a seat the event falls back to "Player" and -1, as the invitation to
    // a new game shows.
    const Keys sent{{"InvitationID", 5}, {"InviteeFBID", "ravi"}};
    return {
        {"RummyPlayers", {}, {"RandomAppUsersLoaded(none, '', false)"}},
        {"UpdateCurrentlyOnline", {}, {}, {"cm.getappusers"}},
        {"InvitationResponse",
         Keys(outcome).put("ResponseType", "Refused").put("IsAutoRefused", true),
         {"UpdateAddBuddyButtonEvent(ravi, JoinNewGame, Refused, true, 5, Ravi, asha)"}},
        {"InvitationResponse",
         Keys(outcome).put("ResponseType", "Expired"),
         {"UpdateAddBuddyButtonEvent(ravi, JoinNewGame, Expired, false, 5, Ravi, asha)"}},
        {"InviteSuccess",
         Keys(sent).put("InviteType", "JoinNewGame"),
         {"InviteSuccess(JoinNewGame, Player, 5, -1, ravi)"}},
        {"InviteSuccess",
         Keys(sent).put("InviteType", "JoinExistingGame").put("SeatNo", 2).put("InviteeNickName", "Ravi"),
         {"InviteSuccess(JoinExistingGame, Ravi, 5, 2, ravi)"},
         {},
         {"InviteeNickName"}},
        {"RoomStatus",
         {{"IsFull", false}, {"ID", "A7"}, {"Capacity", 5}, {"IsPasswordProtected", true}},
         {"RoomStatusEvent(A7, 5, true)"}},
        {"RoomStatus", {{"IsFull", true}}, {"RoomFullPopup"}},
        {"RoomFull", {}, {"RoomJoinFailed"}},
        // The client tries to join it at once, and the server has no such room.
        {"RoomCreated", {{"RoomID", "Nowhere"}}, {"RoomJoinFailed"}},
        {"PlayersInRoom",
         {{"Players", List{Keys{{"FacebookID", "ravi"}, {"Name", "Ravi"}, {"Chips", 900}, {"Level", 7}}}}},
         {"playersInRoom([(ravi, Ravi, 900, 7)])"}},
        {"PlayersInRoom", {{"Players", List{}}}},
        {"SystemMessage", {{"Message", "Back soon"}, {"Title", "Notice"}}, {"AdminMessageReceived(Back soon, Notice)"}},
        {"Error", {}, {"Error"}},
    };
}

} // namespace

// The list is built on the first call and lives until the program ends, so references into it stay
// valid. That first call must come after this file's constants, such as `SEAT_3`, have been
// constructed, so another file's static initializer is no place for it.
const Cases& responseCases()
{
    static const Cases ALL = [] {
        Cases all;
        // The order of the sections, and of the cases inside them, decides which case
        // `responseCase` finds first.
        for (const Cases& section : {playCases(), seatCases(), playerCases(), economyCases(), lobbyCases()})
            all.insert(all.end(), section.begin(), section.end());
        return all;
    }();
    return ALL;
}

// For a command with several cases this gives the earliest: `GameStarted` yields the one without a
// discarded card, and `demopickacard` the one with `PickFrom` 1. Put a new variant after the
// existing ones unless callers should get it instead. An unknown command throws, so a mistyped
// name does not pass unnoticed.
const ResponseCase& responseCase(const QString& command)
{
    const auto found = std::ranges::find(responseCases(), command, &ResponseCase::command);
    // Comparing with the end of a second call works because both calls return the same static
    // list.
    if (found == responseCases().end())
        throw Error("There is no case of " + command);
    return *found;
}

} // namespace kardelo
