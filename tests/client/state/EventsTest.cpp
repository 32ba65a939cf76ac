/*
 * Checks what events carry and what survives when they are copied or passed on. The first tests
 * send or clone single events; a table then puts each event base through the same checks of flags,
 * type and class. The last tests cover events that derive something as they are built: a message
 * from a reason, and the king of the day from a leader list, which is written straight into
 * GameData.
 */
#include "client/common/events/EventWithData.h"
#include "client/rummy/assets/AssetManagerEvent.h"
#include "client/rummy/core/events/CardCoreEvent.h"
#include "client/rummy/core/events/DeckEvent.h"
#include "client/rummy/core/events/FloatingGroupEvent.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/events/EconomyEvents.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/events/ProgressEvents.h"
#include "client/rummy/events/RummyGameEvent.h"
#include "client/state/StateTest.h"
#include "runtime/room/RoomEvents.h"

namespace kardelo {

using EventsTest = StateTest;

TEST_F(EventsTest, AForwardedNotificationKeepsItsClassFlagAndPayload)
{
    EventDispatcher source;
    EventDispatcher hub;
    QStringList heard;
    // The forwarding listener sees only the base class, yet the hub's listener needs the full one.
    // An event that lost its class on the way would have no message to give. The target must be
    // the hub, not the source that sent it first.
    source.addEventListener("InsufficientBalance", this, [&](const Event& event) { hub.dispatchEvent(event); });
    hub.addEventListener("InsufficientBalance", this, [&](const InsufficientBalanceEvent& event) {
        heard.append(event.MessageToDisplay());
        EXPECT_TRUE(event.bubbles());
        EXPECT_FALSE(event.cancelable());
        EXPECT_TRUE(event.target() == &hub);
    });

    source.dispatchEvent(InsufficientBalanceEvent("No chips"));
    // Also proves that the listener ran exactly once; without this, its own checks could be
    // skipped unnoticed.
    EXPECT_EQ(heard, QStringList{"No chips"});
}

TEST_F(EventsTest, AGameEventTakesItsArgumentLater)
{
    GameEvent event(GameEvent::HUD_EVENT, true);
    // The argument list is empty at first and grows when index 0 is set. The copy must include
    // what was added after construction.
    event.arg.set(0, "btnInbox");
    EXPECT_EQ(event.clone().cast<GameEvent>()->toString(),
              "[CustomEvent type=\"HUD_EVENT\" bubbles=true cancelable=false arg=btnInbox]");
}

TEST_F(EventsTest, EveryEventBaseTakesACancelableFlagAfterBubblesAndKeepsItInACopy)
{
    struct Case {
        const char* name;
        Ref<Event> plain;
        Ref<Event> cancelable;
    };
    // The flags differ, with bubbles false and cancelable true, so a constructor or copy that
    // swaps or loses them is caught. The payload's place varies: GameEvent takes it after the
    // flags, while EventWithData, RummyGameEvent and AssetManagerEvent take it before them.
    const Case cases[] = {
        {"Event", make<Event>("x"), make<Event>("x", false, true)},
        {"RummyEvent", make<RummyEvent>("x"), make<RummyEvent>("x", false, true)},
        {"GameEvent", make<GameEvent>("x"), make<GameEvent>("x", false, true, Value::List{"a"})},
        {"EventWithData", make<EventWithData>("x"), make<EventWithData>("x", Value("d"), false, true)},
        {"RummyGameEvent", make<RummyGameEvent>("x"), make<RummyGameEvent>("x", Value("d"), false, true)},
        {"AssetManagerEvent", make<AssetManagerEvent>("x"),
         make<AssetManagerEvent>("x", AssetManagerEvent::Params{"Lobby"}, false, true)},
        {"CardCoreEvent", make<CardCoreEvent>("x"), make<CardCoreEvent>("x", false, true)},
        {"DeckEvent", make<DeckEvent>("x"), make<DeckEvent>("x", false, true)},
        {"FloatingGroupEvent", make<FloatingGroupEvent>("x"), make<FloatingGroupEvent>("x", false, true)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.plain->cancelable()) << c.name;
        EXPECT_FALSE(c.plain->bubbles()) << c.name;
        EXPECT_TRUE(c.cancelable->cancelable()) << c.name;
        EXPECT_FALSE(c.cancelable->bubbles()) << c.name;

        const Ref<Event> copy = c.cancelable->clone();
        // Compares the dynamic classes. A subclass without its own clone would come back as its
        // base and fail here, even with the right type string.
        EXPECT_EQ(typeid(*copy), typeid(*c.cancelable)) << c.name;
        EXPECT_EQ(copy->type(), "x") << c.name;
        EXPECT_TRUE(copy->cancelable()) << c.name;
        EXPECT_FALSE(copy->bubbles()) << c.name;
        EXPECT_FALSE(c.plain->clone()->cancelable()) << c.name;
    }
    // The indexes follow the order of the table, so a new row belongs at its end.
    EXPECT_EQ(cases[2].cancelable->clone().cast<GameEvent>()->toString(),
              "[CustomEvent type=\"x\" bubbles=false cancelable=true arg=a]");
    EXPECT_EQ(cases[3].cancelable->clone().cast<EventWithData>()->eventData().toString(), "d");
    EXPECT_EQ(cases[5].cancelable->clone().cast<AssetManagerEvent>()->params().assetFileName, "Lobby");
}

TEST_F(EventsTest, ALostConnectionExplainsItsReason)
{
    using Link = room::ConnectionEvent;
    // A manual disconnect needs no explanation and gives an empty message. A reason outside the
    // known ones gets the short text without a second line.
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
    // Returns copies, so each call reads the values as they are at that moment.
    const auto king = [&] { return std::tuple(data.kingFacebookID, data.kingOfTheDayName, data.kingTotalWonGame); };

    // Building the event is enough to update GameData; it is never dispatched here. The first row
    // becomes king, with its third value as the number of games won.
    const LeaderBoardInfoEvent full({{"42", "Dev", 5, 900}, {"43", "Isha", 4, 700}}, {.Rank = 9});
    EXPECT_THAT(king(), testing::FieldsAre("42", "Dev", 5));
    EXPECT_EQ(data.leaderBoardList.size(), 2u);
    EXPECT_EQ(data.playerStanding.Rank, 9);

    // An empty list also replaces the old one, and the king falls back to the signed-in player
    // with 0 games won.
    const LeaderBoardInfoEvent empty({}, {});
    EXPECT_THAT(king(), testing::FieldsAre("7", "Asha", 0));
    EXPECT_TRUE(data.leaderBoardList.empty());
}

} // namespace kardelo
