/*
 * Feeds server responses to a started client and checks the traces that one can leave: events on
 * the hub, requests sent back, and values in the client's state. The table in responseCases()
 * drives the broad tests: its cases are sent as they stand, then spoilt, and some with one value
 * out of range. A refused response must report an error and leave none of those traces. The later
 * tests cover what single cases can't show, such as rooms, seats and friends that carry over
 * between responses.
 */
#include "client/rummy/externals/sfs/responses/Response.h"
#include "client/Global.h"
#include "client/link/LinkTest.h"
#include "client/link/ResponseCases.h"
#include "client/rummy/events/ProgressEvents.h"
#include "client/rummy/events/TableEvents.h"
#include "client/rummy/player/Player.h"
#include "localserver/rooms/BuddyService.h"
#include "runtime/sound/SoundPlayer.h"

namespace kardelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Keys = TypedObject;
using List = TypedArray;
using room::TypedValue;

/// Every way of spoiling a value in one place: another kind for it or for anything inside it, or a needed key less.
std::vector<TypedValue> spoilt(const TypedValue& value, const QStringList& optionalKeys)
{
    // An Int is spoilt by the same number as a 64-bit value, so a reader that takes either width
    // is caught; other kinds become the Int 7. This variant comes first, and the callers that drop
    // one rely on that.
    std::vector<TypedValue> variants{value.kind() == TypedValue::Kind::Int ? TypedValue(qint64(value.asInt()))
                                                                           : TypedValue(7)};
    if (value.kind() == TypedValue::Kind::Object) {
        for (const auto& [key, inner] : value.asObject().entries()) {
            // For an optional key only the first variant, its own wrong kind, is left out; damage
            // further inside still counts. An object with one needed Int gives three variants: 7
            // in place of the object, the Int as a 64-bit value, and the object without the key.
            const bool isOptional = optionalKeys.contains(key);
            for (const TypedValue& variant : spoilt(inner, optionalKeys) | std::views::drop(isOptional ? 1 : 0))
                variants.push_back(Keys(value.asObject()).put(key, variant));
            Keys fewer = value.asObject();
            fewer.remove(key);
            if (!isOptional)
                variants.push_back(fewer);
        }
    } else if (value.kind() == TypedValue::Kind::Array && !value.asArray().isEmpty()) {
        // The bad item comes last, when the good ones have been read.
        const List& items = value.asArray();
        // An array of several items keeps them all and gains the bad one, while a single item is
        // replaced. An empty array has nothing to spoil and gets only the wrong kind.
        for (const TypedValue& variant : spoilt(items.get(items.size() - 1), optionalKeys))
            variants.push_back(items.size() == 1 ? List{variant} : List(items).add(variant));
    }
    return variants;
}

class ResponseTest : public LinkTest {
protected:
    ResponseTest()
    {
        startUp();
        for (const char* command : {"cm.getappusers", "cm.gold", "cm.giftinbox", "cm.invjoin", "lb.adddeffriends"})
            server.ignore(command);
    }

    void pushCase(const QString& command) { push(command, responseCase(command).keys); }

    /// All that any response writes.
    static auto state()
    {
        // The tuple copies the values, so a snapshot taken before a response isn't changed by it.
        // The GameData lists count by size alone. A response that writes another field needs that
        // field here, or expectDropped would miss a partial write.
        const GameData& d = data();
        return std::tuple(d.dailyBonusChips, d.isNewPlayer, d.chipsUpdatedAfterInvite, d.giftInventoryList.size(),
                          d.creditDetails.size(), d.isPlayerCreatedRoom, d.leaderBoardList.size(),
                          d.playerStanding.Rank, d.kingFacebookID, Global::player()->TotalAchievements(),
                          client()->isNewBuddyToAdd());
    }

    void expectDropped(const QString& command, const Keys& keys)
    {
        SCOPED_TRACE(qPrintable(command + " " + TypedValue(keys).toString()));
        const auto before = state();
        push(command, keys);
        EXPECT_TRUE(takeError("onExtensionResponse " + command));
        EXPECT_THAT(takeEvents(), IsEmpty());
        EXPECT_THAT(takeRequests(), IsEmpty());
        EXPECT_EQ(state(), before);
    }
};

TEST_F(ResponseTest, EachResponseRaisesItsEventsAndSendsItsRequests)
{
    // A set, since a command with several outcomes has several cases. The cases run on one client,
    // so each starts from the state that those before it left.
    std::set<QString> commands;
    for (const ResponseCase& one : responseCases()) {
        SCOPED_TRACE(qPrintable(one.command));
        EXPECT_TRUE(Response::handlerOf(one.command));
        push(one.command, one.keys);
        EXPECT_EQ(takeEvents(), one.events);
        EXPECT_EQ(takeRequests(), one.requests);
        commands.insert(one.command);
    }
    EXPECT_EQ(commands.size(), 74u);
}

TEST_F(ResponseTest, AMissingKeyOrAWrongKindDropsTheWholeResponse)
{
    data().RummyFriends = {{"ravi", "Ravi"}};
    for (const ResponseCase& one : responseCases()) {
        // The first variant is the number 7 in place of the whole object, and asObject needs an
        // object.
        for (const TypedValue& variant : spoilt(one.keys, one.optionalKeys) | std::views::drop(1))
            expectDropped(one.command, variant.asObject());
    }
}

TEST_F(ResponseTest, AValueOutOfRangeDropsTheWholeResponse)
{
    // Suits and ranks count from 0, so suit 4 and rank 13 are one past the end; achievements run
    // from 1 to 27, so 0 and 28 are just outside. Some bad values sit behind a good card or deep
    // in a score row, where reading has already begun.
    const std::tuple<QString, QString, TypedValue> CASES[] = {
        {"NewCardReceived", "CardPicked", wireCard(4, 0)},
        {"NewCardReceived", "CardPicked", wireCard(-1, -1)},
        {"TurnOver", "DiscardedCard", wireCard(0, 13)},
        {"Ready", "Cards", List{wireCard(0, 0), wireCard(-1, 5)}},
        {"GameStarted", "OpenJokerRank", 13},
        {"ShowScoreCard", "ScoreBoardData",
         List{scoreRow(0, true).put("Slots", List{Keys{{"Sequence", List{wireCard(9, 9)}}}})}},
        {"Ready", "Round", INT32_MAX},
        {"LevelUp", "LevelNumber", -1},
        {"NewAchievement", "AchievementID", 0},
        {"NewAchievement", "AchievementID", 28},
        {"ChipsAndGoldUpdated", "NewChips", std::nan("")},
        {"ChipsAndGoldUpdated", "ChipsConverted", -1e300},
    };
    for (const auto& [command, key, value] : CASES)
        expectDropped(command, Keys(responseCase(command).keys).put(key, value));
}

TEST_F(ResponseTest, AnUnknownCommandLeavesNoTrace)
{
    push("deckover");
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(ResponseTest, ResponsesAreRecordedInTheClientsState)
{
    // Set beforehand, so that the check below proves that one of the responses clears it.
    data().isJoinRoomClicked = true;
    for (const char* command : {"PlayerInfo", "PlayerProfileData", "GiftInventory", "CreditsScreen", "KingOfTheDay",
                                "NewAchievement", "RoomFull", "TableGift"})
        pushCase(command);

    EXPECT_EQ(data().dailyBonusChips, 100);
    EXPECT_EQ(data().chipsUpdatedAfterInvite, 75);
    ASSERT_EQ(data().giftInventoryList.size(), 1u);
    const GiftInfo& gift = data().giftInventoryList.front();
    EXPECT_EQ(std::tie(gift.ImageName, gift.RealName, gift.GiftID, gift.CategoryName, gift.CategoryID, gift.Count),
              std::tuple("tea", "Tea", "12", "Drinks", 2, 3));
    EXPECT_EQ(data().creditDetails.size(), 1u);
    EXPECT_EQ(data().kingOfTheDayName, "Ravi");
    EXPECT_THAT(Global::player()->TotalAchievements(), ElementsAre(10));
    EXPECT_FALSE(data().isJoinRoomClicked);
    EXPECT_TRUE(SoundPlayer::getInstance()->isPlaying("INBOX"));
}

TEST_F(ResponseTest, TheLastAchievementHasNoPhrase)
{
    // 27 is the highest accepted ID, and its sentence ends after the title, with no "by" part.
    push("NewAchievement", {{"AchievementID", 27}});
    EXPECT_EQ(latest<AchievementUnlockEvent>()->UnlockAchievement(),
              "Asha has just unlocked Grand Master Status in Kardelo.");
}

TEST_F(ResponseTest, TheScoreCardKeepsEveryRowAndEndsWithTheLastWinner)
{
    // The last winner moves to the end and the others keep their order. With winners in seats 0
    // and 1, seat 0 stays in front: {0, 2, 1}. Without a winner nothing moves.
    const std::pair<std::vector<bool>, std::vector<int>> CASES[] = {
        {{false, true, false, false}, {0, 2, 3, 1}},
        {{false, false}, {0, 1}},
        {{true, true, false}, {0, 2, 1}},
    };
    for (const auto& [winners, expectedSeats] : CASES) {
        List rows;
        for (const bool isWinner : winners)
            rows.add(scoreRow(rows.size(), isWinner));
        push("ShowScoreCard", {{"IsGameOver", false}, {"Winner", 1}, {"ScoreBoardData", rows}});

        std::vector<int> seats;
        for (const ScoreRow& row : latest<ShowScoreCardEvent>()->ScoreData())
            seats.push_back(row.SeatNo);
        EXPECT_EQ(seats, expectedSeats);
        // The index is -1 even though the response names Winner 1.
        EXPECT_EQ(latest<ShowScoreCardEvent>()->WinnerSeatIndex(), -1);
    }
}

TEST_F(ResponseTest, TheOwnGameOverLeavesTheRoomEvenWhenAListenerForgetsIt)
{
    const Keys own{{"FacebookID", "asha"}, {"SeatNo", 0}};
    const Ref<room::Room> table = enterRoom("Table");
    push("GameOverForPlayer", own);
    EXPECT_TRUE(table->isJoined) << "The game had no room to leave";

    data().room = table;
    pushCase("GameOverForPlayer");
    EXPECT_TRUE(table->isJoined) << "It was another player";

    // The listener clears data().room while the event is being raised, so leaving the room must
    // not depend on that field still being set afterwards.
    hub()->addEventListener(RummyEvent::PLAYER_LOST, this, [] { data().room = nullptr; });
    push("GameOverForPlayer", own);
    EXPECT_FALSE(server.session().room());
}

TEST_F(ResponseTest, AWatcherWhoGetsASeatBecomesAPlayer)
{
    createRoom("A7");
    push("RoomCreated", {{"RoomID", "A7"}});
    EXPECT_THAT(takeEvents(), ElementsAre("RoomAddedEvent", "RoomJoin(A7, asha)"));
    EXPECT_TRUE(data().isPlayerCreatedRoom);

    pushCase("NewPlayerJoined");
    // The first case is about somebody else, so the client keeps watching; its own ExternalID ends
    // that.
    EXPECT_TRUE(server.session().isSpectator());
    push("NewPlayerJoined", Keys(responseCase("NewPlayerJoined").keys).put("ExternalID", "asha"));
    EXPECT_FALSE(server.session().isSpectator());
}

TEST_F(ResponseTest, FriendsWhoPlayAreMadeBuddies)
{
    server.service<server::BuddyService>().makeBuddies("asha", "ravi");
    setStartUpValue("requestid", "55,56");
    const Keys known = Keys(responseCase("PlayerInfo").keys).put("IsNewPlayer", false);

    data().RummyFriends = {{"ravi", "Ravi"}};
    push("PlayerInfo", known);
    EXPECT_THAT(takeRequests(), IsEmpty());

    // Ravi is a buddy on the server already, so the list sent holds Mira alone. The last
    // cm.invjoin carries the single ID 56, not the whole "55,56".
    data().RummyFriends.push_back({"mira", "Mira"});
    push("PlayerInfo", known);
    EXPECT_THAT(server.receivedCommands(), ElementsAre("cm.invjoin", "cm.invjoin", "lb.adddeffriends"));
    EXPECT_EQ(server.last("cm.invjoin").parameters, (Keys{{"RequestIDs", "56"}, {"WhoAccepted", "asha"}}));
    EXPECT_EQ(server.last("lb.adddeffriends").parameters.getArray("Friends"),
              (List{Keys{{"Name", "Mira"}, {"FacebookID", "mira"}}}));
}

} // namespace
} // namespace kardelo
