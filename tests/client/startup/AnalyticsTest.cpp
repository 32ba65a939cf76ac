/*
 * Sends analytics messages to a local web server and checks the JSON that arrives there. The
 * fixture starts the server before it sets up the manager, and last() reads the newest message of
 * one type back through the spy. The tests look at the fields that the manager fills in by itself:
 * the session, the tracking tags and the source of a new player.
 */
#include "client/rummy/externals/KontagentManager.h"
#include "runtime/core/Digest.h"
#include "support/RuntimeTest.h"
#include "support/WebSpy.h"

namespace kardelo {
namespace {

class AnalyticsTest : public RuntimeTest {
public:
    AnalyticsTest() : web(listening(services)) { KontagentManager::init("key", "anna", "1.2"); }

    // Starts the server from within the initialiser list. This works because services is declared
    // before web and is therefore built first; keep that order.
    static server::WebServices& listening(server::WebServices& services)
    {
        services.listen();
        return services;
    }

    // Settles first, so that a message still under way can arrive. The path contains the key that
    // was given to init.
    Value last(const QString& type)
    {
        settle();
        return Json::parse(QString::fromUtf8(web.last("/analytics/key/1.0/" + type).body));
    }

    server::WebServices services{{sourcePath("content")}};
    WebSpy web;
};

TEST_F(AnalyticsTest, ACustomEventCarriesTheSessionAndNumbersItsValuesByPosition)
{
    // The user ID comes from init, not from the first argument. The third subtype goes out as
    // param5 although param3 and param4 are absent, so a gap doesn't shift the later ones.
    KontagentManager::customEvents("somebody else", "Won", "", "7", {.subtype3 = "x"});
    const Value message = last("cev");
    EXPECT_THAT(message.keys(),
                testing::UnorderedElementsAre("userid", "deviceid", "sessionid", "gameversion", "session", "timestamp",
                                              "eventtype", "eventname", "param2", "param5", "data"));
    EXPECT_EQ(message["userid"].toString(), "anna");
    EXPECT_EQ(message["sessionid"].toString(), md5Hex("anna" + QString::number(START_TIME)));
    EXPECT_EQ(message["param5"].toString(), "x");
    EXPECT_EQ(message["data"]["level"].toString(), "7");
}

TEST_F(AnalyticsTest, ANewPlayerWithoutASourceGetsFreshTags)
{
    KontagentManager::addApp("anna");
    const Value message = last("apa");
    EXPECT_FALSE(message.contains("sourcetype") || message.contains("sourcecode"));
    EXPECT_THAT(message["data"]["uniqueTrackingTag"].toString().toStdString(), testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_THAT(message["data"]["shortUniqueTrackingTag"].toString().toStdString(),
                testing::MatchesRegex("[0-9a-f]{8}"));
}

TEST_F(AnalyticsTest, AnInvitationWinsOverAnAdAsTheSource)
{
    KontagentManager::trakAds("anna", {"news"});
    const Value adTag = last("cev")["data"]["shortUniqueTrackingTag"];
    KontagentManager::addApp("anna");
    EXPECT_EQ(last("apa")["sourcecode"], adTag);

    // The ad isn't tracked again, so the new source can only come from the invitation.
    KontagentManager::trackInviteResponse("invitation");
    KontagentManager::addApp("anna");
    EXPECT_EQ(last("apa")["sourcecode"].toString(), "invitation");
    EXPECT_EQ(last("apa")["sourcetype"].toString(), "KontagentEventresponse");
}

TEST_F(AnalyticsTest, RevenueIsAPurchaseOfNothingInParticular)
{
    KontagentManager::trackRevenue("anna", 250);
    EXPECT_EQ(last("pur")["amount"], Value("250"));
    EXPECT_EQ(Json::write(last("pur")["itempurchased"]), R"({"itemname":"nil","itemid":"nil"})");
}

TEST_F(AnalyticsTest, AnInviteCodeHasSixteenCharacters)
{
    // The code ends at the comma, whether encoded as %2C or plain. The five digits left of the
    // first are filled up with zeros to 16; the twenty of the second are cut to 16.
    EXPECT_EQ(KontagentManager::correctInviteId("12345%2C678"), "1234500000000000");
    EXPECT_EQ(KontagentManager::correctInviteId("12345678901234567890,1"), "1234567890123456");
}

} // namespace
} // namespace kardelo
