/*
 * Plays one whole game between the client link and a local table with two bots. The player finds
 * the table, joins it and makes one move by hand at her turn; then time is advanced until the
 * server has no rooms left. The raised events are checked last, for presence and not for order.
 */
#include "client/link/LinkTest.h"
#include "client/rummy/coreextensions/rummygame/model/KardeloCardModel.h"
#include "client/rummy/events/RummyEvent.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"
#include "client/rummy/externals/sfs/requests/TableRequests.h"

namespace kardelo {
namespace {

using LocalTableTest = LinkTest;

// The link logs an error for any response whose keys or kinds it cannot read, which fails the test.
TEST_F(LocalTableTest, TheLinkAndALocalTableUnderstandEachOtherThroughAWholeGame)
{
    startUp();
    server.arrange({.size = 3,
                    .seatedBots = 2,
                    .isRunning = true,
                    .bots = server::BotStyle::WinsAtOnce,
                    .deals = {{}, {.joker = "KS", .openCard = "QD", .firstSeat = 0}}});
    send(FindTableRequest({250, 500}, 2));
    data().room = listedRoom(server.table().name());
    send(QuickJoinRequest(data().room));
    ASSERT_TRUE(advanceUntil([&] { return server.table().round() && server.table().round()->turn() == 0; }));

    send(PickCardRequest(PickCardRequest::FROM_DISCARD_PILE));
    EXPECT_EQ(server.table().hand(0).size(), 14u);
    // The model counts from 1, rank before suit, so (12, 3) is the queen of diamonds, the open
    // card of the second deal that was just picked up.
    send(DiscardRequest(make<KardeloCardModel>(12, 3)));
    EXPECT_EQ(server.table().round()->turn(), 1);

    ASSERT_TRUE(advanceUntil([&] { return server.rooms().allRooms().empty(); }, 3'600'000));
    advance(1000);
    const QString events = takeEvents().join('\n');
    for (const char* type :
         {RummyEvent::SPECTATOR_GAME_STARTED, RummyEvent::GAME_STARTED, RummyEvent::PLAYER_YET_TO_SHOW,
          RummyEvent::SHOW_SCORECARD, RummyEvent::PLAYER_LOST, RummyEvent::ACHIEVEMENT_UNLOCKED_EVENT})
        EXPECT_TRUE(events.contains(type)) << type;
}

} // namespace
} // namespace kardelo
