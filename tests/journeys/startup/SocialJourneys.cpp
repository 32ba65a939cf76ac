/*
 * Exercises the social network through two routes: the Communicator of the current client and the
 * older FBManager, which is also driven without a login by the rest of the client. Requests open
 * dialogs that the tests confirm or cancel, and the results are read from the game server's
 * commands, the web requests or the analytics messages. Commands are marked as ignored on the
 * server before the request that sends them. After each request the helpers let the client settle,
 * so that the dialog is there to be tapped.
 */
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/FBManager.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "journeys/startup/StartUpJourney.h"

namespace kardelo {
namespace {

using testing::ElementsAre;

TEST_F(StartUp, ASocialLaunchReportsWhereThePlayerCameFrom)
{
    // Start values stand for the link that opened the game, so they are set before the launch. The
    // request id is a list split at the comma, here with one plain and one awkward entry.
    const std::pair<const char*, const char*> values[] = {
        {"st1", "news"}, {"st2", "spring"},      {"st3", "top"},
        {"type", "ad"},  {"streamid", "abcdef"}, {"requestid", "12345,../me?x"},
    };
    for (const auto& [key, value] : values)
        server.web().setStartUpValue(key, value);
    startToLobby({.login = Login::Social});

    EXPECT_THAT(web.analyticsEvents(), testing::IsSupersetOf({"TrafficEvent_news", "ad"}));
    QStringList sources;
    for (const Value& message : web.analytics("vev"))
        sources.append(message["sourcetype"].toString() + ' ' + message["sourcecode"].toString());
    // The first request id is filled up with zeros to 16 characters, so 12345 becomes
    // 1234500000000000. The second is not reported, and the stream id goes out as it is.
    EXPECT_THAT(sources, testing::UnorderedElementsAre("inviteresponse 1234500000000000", "streamresponse abcdef"));
    // Both requests are deleted, each under its id joined to the player's by an underscore. The
    // awkward id must arrive as part of the path, its question mark not starting a query.
    for (const char* path : {"/graph/12345_1000001", "/graph/../me?x_1000001"}) {
        EXPECT_TRUE(web.last(path).isPost);
        EXPECT_TRUE(web.last(path).body.contains("method=delete"));
    }
}

TEST_F(StartUp, TheOlderManagerCouldLogInByItself)
{
    // There is no start to the lobby here: initialising the manager brings up the login dialog
    // itself, and its confirmation is enough to fetch the friends.
    const auto manager = FBManager::GetInstance();
    manager->Initialize();
    settle();
    tapNamed("dialog_confirm_btn");
    manager->sendRequest(RummyRequest(RummyRequest::GET_FRIEND_LIST, RummyRequest::REQUEST_FB));
    settle();
    EXPECT_EQ(manager->getLoginId(), SOCIAL_ID);
    EXPECT_THAT(names(GameData::get().NonRummyFriends), ElementsAre("Lakshmi Iyer", "Dev Joshi"));
}

TEST_F(StartUp, TheOlderManagerCouldInviteWithAGiftLookUpAndSell)
{
    startToLobby({.login = Login::Social});
    for (const char* command : {"cm.invitereq", "cm.invwithgift", "HasPlayerLikedFanPage"})
        server.ignore(command);
    const auto manager = FBManager::GetInstance();
    const auto send = [&](const RummyRequest& request) {
        manager->sendRequest(request);
        settle();
    };

    // The same invitation is cancelled first and sent second, so a count of 1 for the gift command
    // proves that cancelling sends nothing.
    for (const char* answer : {"Cancel", "Send"}) {
        send(InviteFriendRequest("1000005", "Come and play", 4, true, GiftItemInfo{.GiftName = "Rose"}));
        tapText(answer);
    }
    EXPECT_TRUE(server.last("cm.invitereq").parameters.getText("InvitedID").endsWith(",1000005"));
    EXPECT_EQ(server.count("cm.invwithgift"), 1);
    EXPECT_EQ(server.last("cm.invwithgift").parameters.getText("GiftName"), "Rose");

    // A single entry in the list of likes is enough for the server to be told that the page is
    // liked.
    web.answer("/me/likes", R"({"data":[{"id":"1"}]})");
    send(RummyRequest(RummyRequest::HAS_LIKED_FAN_PAGE, RummyRequest::REQUEST_FB));
    EXPECT_TRUE(server.last("HasPlayerLikedFanPage").parameters.getBool("HasLiked"));

    QStringList names;
    manager->addEventListener(RummyEvent::USERNAME_OBTAINED, this,
                              [&](const UserNameObtainedEvent& event) { names.append(event.FacebookName()); });
    // An ordinary id yields the first name, Rohan for Rohan Mehta, while "me" is answered with
    // "Player".
    send(UserNameRequest("1000002"));
    send(UserNameRequest("me"));
    EXPECT_THAT(names, ElementsAre("Rohan", "Player"));

    // The 250 of the request appears in the dialog and again, as text, in the analytics message
    // about the payment.
    send(BuyChipsRequest(SOCIAL_ID, 2, 250));
    EXPECT_TRUE(shows("Pay 250 credits?"));
    tapNamed("dialog_confirm_btn");
    EXPECT_EQ(web.analytics("pur").at(0)["amount"].toString(), "250");
}

TEST_F(StartUp, SocialDialogsReportWhatWasSent)
{
    startToLobby({.login = Login::Social});
    server.ignore("cm.invitereq");
    const auto send = [this](const RummyRequest& request) {
        Communicator::getInstance()->sendRequest(request);
        settle();
    };

    send(GroupInviteFBRequest());
    tapText("Cancel");
    EXPECT_EQ(server.count("cm.invitereq"), 0);

    send(GroupInviteFBRequest());
    EXPECT_TRUE(shows("Inviting you to play Kardelo."));
    tapText("Send");
    const TypedObject invitation = server.last("cm.invitereq").parameters;
    // The value sent is the id of the request followed by those of the invited friends, all
    // separated by commas.
    EXPECT_EQ(invitation.getText("InvitedID"), invitation.getText("RequestID") + ",1000005,1000006");

    // The notification carries just its text; the receiver is taken from the game data, which
    // therefore must be set first.
    GameData::get().receiverGiftFBID = "1000002";
    send(SentGiftFBNotification("A rose for you"));
    tapText("Send");
    EXPECT_TRUE(server.last("cm.invitereq").parameters.getText("InvitedID").endsWith(",1000002"));

    // Only the older manager reports its posts, each with a stream id of its own.
    for (const char* answer : {"Post", "Cancel", "Post"}) {
        FBManager::GetInstance()->sendRequest(PostOnWallRequest("I got my daily bonus!", "Daily bonus"));
        saveScreen("social-post");
        tapText(answer);
    }
    // Three dialogs with one cancelled leave two reports. A shared stream id would make the two
    // posts indistinguishable, hence the comparison.
    const auto posts = web.analytics("vev");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_NE(posts[0]["sourcecode"], posts[1]["sourcecode"]);
}

} // namespace
} // namespace kardelo
