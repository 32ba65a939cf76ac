#include "client/rummy/data/GameData.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/events/EconomyEvents.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/events/ProgressEvents.h"
#include "client/state/StateTest.h"
#include "runtime/room/RoomEvents.h"

namespace kardelo {

using EventsTest = StateTest;

TEST_F(EventsTest, AForwardedNotificationKeepsItsClassFlagAndPayload)
{
    EventDispatcher source;
    EventDispatcher hub;
    QStringList heard;
    source.addEventListener("InsufficientBalance", this, [&](const Event& event) { hub.dispatchEvent(event); });
    hub.addEventListener("InsufficientBalance", this, [&](const InsufficientBalanceEvent& event) {
        heard.append(event.MessageToDisplay());
        EXPECT_TRUE(event.bubbles());
        EXPECT_TRUE(event.target() == &hub);
    });

    source.dispatchEvent(InsufficientBalanceEvent("No chips"));
    EXPECT_EQ(heard, QStringList{"No chips"});
}

TEST_F(EventsTest, AGameEventTakesItsArgumentLater)
{
    GameEvent event(GameEvent::HUD_EVENT, true);
    event.arg.set(0, "btnInbox");
    EXPECT_EQ(event.clone().cast<GameEvent>()->toString(),
              "[CustomEvent type=\"HUD_EVENT\" bubbles=true cancelable=false arg=btnInbox]");
}

TEST_F(EventsTest, ALostConnectionExplainsItsReason)
{
    using Link = room::ConnectionEvent;
    const std::pair<const char*, const char*> cases[] = {
        {Link::REASON_MANUAL, ""},
        {Link::REASON_IDLE, "Connection lost.\nYou have exceeded the maximum user idle time"},
        {Link::REASON_KICK, "Connection lost.\nYou have been kicked"},
        {Link::REASON_BAN, "Connection lost.\nYou have been banned"},
        {Link::REASON_UNKNOWN, "Connection lost due to unknown reason.\nPlease check the server-side log"},
        {"sunspots", "Connection lost"},
    };
    for (const auto& [reason, message] : cases)
        EXPECT_EQ(ConnectionLostEvent(reason).Message(), message) << reason;
}

TEST_F(EventsTest, TheFirstLeaderIsKingOrElseThePlayer)
{
    signIn("7");
    const GameData& data = GameData::get();
    const auto king = [&] { return std::tuple(data.kingFacebookID, data.kingOfTheDayName, data.kingTotalWonGame); };

    const LeaderBoardInfoEvent full({{"42", "Dev", 5, 900}, {"43", "Isha", 4, 700}}, {.Rank = 9});
    EXPECT_THAT(king(), testing::FieldsAre("42", "Dev", 5));
    EXPECT_EQ(data.leaderBoardList.size(), 2u);
    EXPECT_EQ(data.playerStanding.Rank, 9);

    const LeaderBoardInfoEvent empty({}, {});
    EXPECT_THAT(king(), testing::FieldsAre("7", "Asha", 0));
    EXPECT_TRUE(data.leaderBoardList.empty());
}

} // namespace kardelo
