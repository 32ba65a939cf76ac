/*
 * Checks how client requests reach the server: the command, its keys and the room it is addressed
 * to. The fixture logs the player in, lists one room and enters another, and `check` then sends a
 * request and compares what arrived. Tests whose request leads to a second command, or to none,
 * send by hand instead. Two plain tests at the end need no server: one covers the text form of
 * requests, the other the decoding of escaped names.
 */
#include "client/Global.h"
#include "client/link/LinkTest.h"
#include "client/link/ResponseCases.h"
#include "client/rummy/coreextensions/rummygame/model/KardeloCardModel.h"
#include "client/rummy/externals/sfs/requests/FriendRequests.h"
#include "client/rummy/externals/sfs/requests/GiftRequests.h"
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/externals/sfs/requests/TableRequests.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/utils/Unescape.h"

namespace kardelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Keys = TypedObject;
using List = TypedArray;

constexpr auto ZONE = "";
constexpr auto TABLE = "Table";
const GiftItemInfo TEA{"12", "Masala tea", "tea", "Drinks", "asha", "ravi"};

/// The player is in the room `TABLE`.
class RequestTest : public LinkTest {
protected:
    // `TABLE` is the room entered, so requests go to it by default. "Other" is listed but not
    // joined, which lets a test tell a room named in the request from the current one.
    RequestTest()
    {
        startUp();
        createRoom("Other");
        enterRoom(TABLE);
    }

    /// Sends the request, and expects this and nothing else on the wire.
    void check(const RummyRequest& request, const QString& command, const Keys& keys = {}, const QString& room = TABLE)
    {
        SCOPED_TRACE(qPrintable(command));
        server.ignore(command);
        send(request);
        // A failed assertion leaves `check` but not the test that called it. Keys and room are
        // thus compared only when exactly this command arrived, but the clearing below is skipped
        // too, so the next check would still see the leftovers.
        ASSERT_THAT(server.receivedCommands(), ElementsAre(command));
        EXPECT_EQ(server.last(command).parameters, keys);
        EXPECT_EQ(server.last(command).room, room);
        server.forgetReceived();
    }
};

TEST_F(RequestTest, FindingAndLeavingATable)
{
    const Ref<room::Room> other = listedRoom("Other");
    check(PlayNowRequest(1000), "PlayNow", {{"Chips", 1000}});
    // A stake of 1000 goes out as 250, and the request's text gives 250 as well.
    check(DemoPlayRequest(1000), "DemoPlay", {{"Chips", 250}});
    check(FindTableRequest({1000, 5000}, 2), "findroom", {{"stakeValues", List{1000, 5000}}, {"timetospend", 2}});
    check(GetRoomDetailsRequest(7), "lb.usersinroom", {{"RoomID", 7}});
    check(JoinMeRequest(other), "gm.joinme", {{"SeatNo", -1}}, "Other");
    // This request and `JoinMeRequest` are both given "Other", but only `gm.joinme` is addressed
    // to it; `gm.qjoin` goes to the current room.
    check(QuickJoinRequest(other, true, 3), "gm.qjoin", {{"frombuddylist", true}, {"seatid", 3}});
    check(TakeSeatRequest("asha", "Asha", 4), "gm.seataken", {{"seatid", 4}});
    check(QuitToLobbyRequest(other), "gm.tolobby", {}, "Other");
}

TEST_F(RequestTest, Moves)
{
    check(PickCardRequest(PickCardRequest::FROM_DECK), "gm.cardpicked", {{"pickedfrom", 0}});
    check(PickCardRequest(PickCardRequest::FROM_DISCARD_PILE), "gm.cardpicked", {{"pickedfrom", 1}});
    // Cards are counted from 1 in the client and from 0 on the wire. The model takes rank first,
    // so (13, 4) becomes suit 3, rank 12.
    check(DiscardRequest(make<KardeloCardModel>(13, 4)), "gm.cardiscard", {{"Card", wireCard(3, 12)}});
    check(RummyRequest(RummyRequest::REQUEST_SHOW, RummyRequest::REQUEST_SFS), "gm.initshow");
    check(RummyRequest(RummyRequest::REQUEST_DROP, RummyRequest::REQUEST_SFS), "gm.dropme");
    check(DemoSortSeqRequest(1), "gm.demosort", {{"sortcriteria", 1}});
    check(DemoSortSetRequest(2), "gm.demosort", {{"sortcriteria", 2}});

    const Keys first{{"SlotID", 0}, {"Sequence", List{wireCard(0, 0), wireCard(0, 1)}}};
    const Keys second{{"SlotID", 1}, {"Sequence", List{wireCard(2, 8)}}};
    const CardList hearts{{1, 1}, {1, 2}};
    const CardList diamonds{{3, 9}};
    // Empty groups are dropped before the slots are numbered, so the diamonds, third in the list,
    // get `SlotID` 1. `CardData` takes suit first: {2, 5} becomes suit 1, rank 4.
    check(SubmitCardsRequest({hearts, {}, diamonds}, CardData{2, 5}, true), "gm.declare",
          {{"Slots", List{first, second}}, {"Card", wireCard(1, 4)}});
    // With no card given, suit and rank both go out as -1. The separately passed group becomes the
    // last slot.
    check(SubmitCardsRequest({hearts}, {}, false, diamonds, true), "gm.declare",
          {{"Slots", List{first, second}}, {"Card", wireCard(-1, -1)}});
}

TEST_F(RequestTest, Gifts)
{
    check(GetReceivedGiftsRequest("asha"), "cm.giftinbox", {{"FBIDReceiver", "asha"}});
    // `Name` repeats the image name and not the gift's, and the receiver is sent even when the
    // gift is for all.
    check(GiftRequest(true, false, TEA, 150, GiftRequest::GIFT_TO_ALL), "cm.gift",
          {{"ForAll", true},
           {"FromGame", false},
           {"GiftID", "12"},
           {"FBIDSender", "asha"},
           {"FBIDReceiver", "ravi"},
           {"CategoryName", "Drinks"},
           {"GiftName", "Masala tea"},
           {"ImageName", "tea"},
           {"Name", "tea"},
           {"Price", 150}});
    check(UpdateInventoryRequest(false, TEA, true, 77), "cm.giftupdate",
          {{"IsSetAsCurrent", false},
           {"GiftID", "12"},
           {"Sender", "asha"},
           {"CategoryName", "Drinks"},
           {"GiftName", "Masala tea"},
           {"ImageName", "tea"},
           {"GiftExchangeID", 77},
           {"fromGame", true}});
    check(UpdateGiftRequest(TEA), "cm.giftupdate",
          {{"Receiver", "ravi"}, {"GiftID", "12"}, {"CategoryName", "Drinks"}, {"GiftName", "Masala tea"}});
    check(GetGiftInventoryRequest(), "cm.inventory");
    check(GetGiftShopRequest(), "cm.giftshop");
    check(InvitedFriendWithGift("Tea", 3), "cm.invwithgift", {{"GiftName", "Tea"}, {"NoOfInvites", 3}});
}

TEST_F(RequestTest, Players)
{
    const auto player = make<Player>("17", "Asha%20Rao", "female", "a@example.org", "1 May", "Pune");
    Keys introduction{{"FacebookID", "17"}, {"Gender", "female"}, {"Email", "a@example.org"}, {"DOB", "1 May"},
                      {"Location", "Pune"}, {"Name", "Asha Rao"}, {"FromDevice", true}};
    check(UserInfoRequest(player), "lb.userinfo", introduction.put("LoggedInFrom", "AndroidPhone"));
    // The first introduction relies on the default build type. The change is global, so it holds
    // for the rest of this test.
    Global::get().buildType = BuildType::IOS;
    check(UserInfoRequest(player), "lb.userinfo", introduction.put("LoggedInFrom", "iOSPhone"));

    check(GetGoldRequest("asha"), "cm.gold", {{"FacebookID", "asha"}});
    check(GetRummyCurrencyDetailsRequest(), "cm.cpurchase");
    check(InAppPurchaseSuccessRequest(3), "cm.purchasesuccess", {{"ProductID", 3}, {"ptype", 1}});
    check(UserActionRequest(6), "cm.uact", {{"action_id", 6}});
    check(GetPlayerInfoRequest("ravi"), "cm.playerstats", {{"PlayerFBID", "ravi"}});
    check(GetMyProfileDetails(), "cm.profiledata", {{"PlayerFBID", "asha"}});
    check(LeaderboardRequest(), "cm.kingoftheday", {{"Criteria", "Today"}});
    check(HasPlayerLikedFanPageOrNot(true), "HasPlayerLikedFanPage", {{"HasLiked", true}});
}

TEST_F(RequestTest, Friends)
{
    check(OnlinePlayerRequest(3), "cm.getappusers", {{"TotalOnlineBuddies", 3}});
    check(SetDefaultFriendsRequest({FriendInfo{"ravi", "Ravi"}}), "lb.adddeffriends",
          {{"Friends", List{Keys{{"Name", "Ravi"}, {"FacebookID", "ravi"}}}}});
    check(InviteToPlayGame("ravi", "Ravi", -1), "cm.gameinvite",
          {{"FacebookID", "ravi"}, {"InviteeNickName", "Ravi"}, {"SeatNo", -1}});
    // Unlike the requests above, this one and the next two are not addressed to the current room,
    // even though the player is in `TABLE`.
    check(AddFriendRequest("55", "asha"), "cm.invjoin", {{"RequestIDs", "55"}, {"WhoAccepted", "asha"}}, ZONE);
    check(InviteRequest("55", "asha", "1,2"), "cm.invitereq",
          {{"RequestID", "55"}, {"SenderID", "asha"}, {"InvitedID", "1,2"}}, ZONE);
    check(CommandRequest(RummyRequest::REQUEST_GET_NEIGHBOURS), "cm.myfriends", {}, ZONE);

    server.ignore("cm.addbuddy");
    client()->sendAddBuddyRequestInvitation("ravi", "Ravi");
    settle();
    EXPECT_EQ(server.last("cm.addbuddy").parameters, (Keys{{"FacebookID", "ravi"}, {"InviteeNickName", "Ravi"}}));
    EXPECT_EQ(server.last("cm.addbuddy").room, ZONE);
}

TEST_F(RequestTest, AGiftToOneselfIsPutOnAtOnce)
{
    server.ignore("cm.gift");
    server.ignore("cm.giftupdate");
    data().isInGame = true;
    send(GiftRequest(false, true, TEA, 50, GiftRequest::GIFT_SELF));

    ASSERT_THAT(server.receivedCommands(), ElementsAre("cm.gift", "cm.giftupdate"));
    // The expected keys are built with the request class itself, whose layout the `Gifts` test
    // spells out: set as current, from the game, exchange id 0.
    EXPECT_EQ(server.last("cm.giftupdate").parameters, UpdateInventoryRequest(true, TEA, true, 0).dataToSend());
    EXPECT_EQ(server.last("cm.giftupdate").room, TABLE);
}

TEST_F(RequestTest, RequestsFollowTheLastRoomUntilItIsRemoved)
{
    send(QuitRoomRequest(listedRoom(TABLE)));
    // Removing a room the player never joined must not disturb the remembered one: even after the
    // quit, `TABLE` is used until the server removes it.
    server.rooms().removeRoom(*server.rooms().room("Other"));
    settle();
    check(GetGiftShopRequest(), "cm.giftshop", {}, TABLE);

    server.rooms().removeRoom(*server.rooms().room(TABLE));
    settle();
    check(GetGiftShopRequest(), "cm.giftshop", {}, ZONE);
}

TEST_F(RequestTest, ARequestThatIsNoCommandIsNotSent)
{
    send(RummyRequest(RummyRequest::LOG_ME_IN, RummyRequest::REQUEST_SFS));
    // A logged error that nobody takes would fail the test, so it is taken here as well as
    // checked.
    EXPECT_TRUE(takeError("SmartFoxClient.sendRequest"));
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST(RequestTextTest, LabelsTheFieldsAndKeepsThePasswordOut)
{
    EXPECT_EQ(JoinGameRoomRequest("A7", true, "secret").toString(),
              "RequestJoinGameRoom, RoomID: A7, IsSpectator: true");
    EXPECT_EQ(DemoPlayRequest(1000).toString(), ", BetValue: 250");
    EXPECT_EQ(TakeSeatRequest("17", "Asha", 2).toString(), "gm.seataken, FacebookID: 17, Name: Asha, Seat Number: 2");
    EXPECT_EQ(PostOnWallRequest("I won").toString(), "PostOntoMyWall, Wall-Msg: I won");
}

TEST(UnescapeTest, DecodesBothFormsAndLeavesTheRest)
{
    // Valid UTF-8 bytes are decoded together, while a lone %E9 falls back to one Latin-1 letter.
    // Broken escapes stay as written, and decoding runs once, so %2520 ends as %20 and not as a
    // space.
    const std::pair<QString, QString> CASES[] = {
        {"Asha%20Rao", "Asha Rao"},
        {"%u0906%u0936%u093E", "आशा"},
        {"%E0%A4%86sha", "आsha"},
        {"Ren%E9", "René"},
        {"100% + %u12 %zz%", "100% + %u12 %zz%"},
        {"%2520", "%20"},
    };
    for (const auto& [escaped, plain] : CASES)
        EXPECT_EQ(unescape(escaped), plain);
}

} // namespace
} // namespace kardelo
