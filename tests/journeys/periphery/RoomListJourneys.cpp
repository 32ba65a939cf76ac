/*
 * Checks the popup that lists the open rooms: its order and filters, how it follows changes on the
 * server, and what happens on joining or closing. openTables sets up five known tables and
 * openList shows the popup, whose rows come in over time, so the wait decides how many are there.
 * Tests read the list through rows, names and column, and reach a row's button by its index in the
 * order on show. RoomList enters the lobby and opens the tables beforehand, while RoomListLook
 * does so itself to picture the empty list first.
 */
#include "client/common/controllers/PopupController.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/screens/game/GameScreen.h"
#include "client/rummy/ui/screens/lobby/LobbyScreenMobile.h"
#include "client/rummy/ui/screens/lobby/roomdetails/RoomDetails.h"
#include "client/rummy/ui/screens/lobby/roomdetails/RoomDetailsPopup.h"
#include "client/rummy/ui/screens/lobby/roomslist/RoomFilter.h"
#include "client/rummy/ui/screens/lobby/roomslist/RoomItem.h"
#include "client/rummy/ui/screens/lobby/roomslist/RoomListPopup.h"
#include "client/rummy/ui/screens/lobby/roomslist/RoomsList.h"
#include "support/Journey.h"
#include "support/ScriptedPlayer.h"

namespace kardelo {
namespace {

using server::RoomKind;

template<class Base>
class Rooms : public Base {
protected:
    /// The list orders them A102, A104, A105, Table 103, Table 101.
    void openTables()
    {
        // Numbers follow the order of opening, from 101 to 105, and tables where a seat is picked
        // get an A in front. Later tests rely on these: A102 is full and running, Table 103 has a
        // password, and Table 101 has three of five seats taken.
        auto& tables = this->server.tables();
        tables.open({1000, 2}, {.size = 5, .kind = RoomKind::Named, .seatedBots = 3});
        tables.open({500, 0}, {.size = 3, .kind = RoomKind::PickSeat, .seatedBots = 3, .isRunning = true});
        tables.open({250, 1}, {.size = 4, .kind = RoomKind::Named, .seatedBots = 2, .password = "open"});
        tables.open({500, 0}, {.size = 2, .kind = RoomKind::PickSeat, .seatedBots = 1});
        tables.open({25000, 0}, {.size = 5, .kind = RoomKind::PickSeat});
        this->settle();
    }

    // The default wait lets all the rows in. After 75 only the first two have arrived, which tests
    // use to act while the list is still filling.
    void openList(Milliseconds wait = 500)
    {
        PopupController::getInstance()->add(make<RoomListPopup>(), true);
        this->advance(wait);
    }

    static std::vector<Ref<RoomItem>> rows()
    {
        std::vector<Ref<RoomItem>> found;
        // Goes by what is on show, so rows still to come or already taken away are not counted.
        for (const auto& object : Journey::shownObjects()) {
            if (const auto row = object.template as<RoomItem>())
                found.push_back(row);
        }
        return found;
    }

    static QString column(const QString& field)
    {
        QStringList texts;
        for (const Ref<RoomItem>& row : rows())
            texts.append(row->display()->child<TextField>(field)->text());
        return texts.join('|');
    }
    static QString names() { return column("roomName_txt"); }
    // Rows count from 0 in the order shown, and an index past the last row throws.
    static Ref<DisplayObject> joinButton(int row) { return rows().at(row)->display()->child("joinBtn"); }
};

class RoomList : public Rooms<Journey> {
protected:
    RoomList()
    {
        startToLobby();
        openTables();
    }

    // Leaves the filter open. A tap on another button changes to that filter, and a second tap on
    // the same button closes it.
    QString offered(const QString& button)
    {
        tapNamed(button);
        QStringList values;
        for (const auto& child : findShown<RoomFilter>()->children()) {
            // Children without a name field are not entries and are passed over.
            if (const auto field = child.cast<Sprite>()->findChild<TextField>("name_txt"))
                values.append(field->text());
        }
        return values.join('|');
    }

    // Choosing a value must also close the filter, which the check at the end confirms for every
    // use.
    void choose(const QString& button, const QString& value)
    {
        tapNamed(button);
        tapText(value);
        EXPECT_FALSE(findShown<RoomFilter>());
    }
};

TEST_F(RoomList, ALongFilterGoesOnInASecondColumn)
{
    // Twelve more bets make seventeen entries: All, 1 to 12, and the four bets of openTables. All
    // of them have to fit on the screen.
    for (int bet = 1; bet <= 12; ++bet)
        server.tables().open({bet, 0}, {.size = 2, .kind = RoomKind::PickSeat});
    settle();
    openList();
    tapNamed("betDropDownBtn");
    EXPECT_TRUE(stage()->screenRect().contains(findShown<RoomFilter>()->globalBounds()));
    saveScreen("room-list-long-filter");
    // The highest bet stands at the far end of the filter, so this also shows that an entry there
    // can be tapped.
    tapText("25,000");
    EXPECT_EQ(names(), "A105");
}

TEST_F(RoomList, ListsTheVisibleRoomsOneAfterAnotherAndFiltersThem)
{
    server.rooms().createRoom({.name = "Secret", .isHidden = true});
    // A room without a table's details is still listed, at the end. It brings the bet 0 and the
    // type GameTypeName into the filters, while the hidden room appears nowhere.
    server.rooms().createRoom({.name = "Bare", .maxUsers = 2});
    settle();
    openList(75);
    EXPECT_EQ(names(), "A102|A104");
    advance(500);
    EXPECT_EQ(names(), "A102|A104|A105|Table 103|Table 101|Bare");
    EXPECT_EQ(column("players_txt"), "3/3|1/2|0/5|2/4|3/5|0/2");

    EXPECT_EQ(offered("betDropDownBtn"), "All|0|250|500|1,000|25,000");
    EXPECT_EQ(offered("playerDropDownBtn"), "All|2|3|4|5");
    EXPECT_EQ(offered("typerDropDownBtn"), "All|Single Round|101 Pool|201 Pool|GameTypeName");
    tapNamed("typerDropDownBtn");
    EXPECT_FALSE(findShown<RoomFilter>());

    // The filters add up. Five seats leave A105 and Table 101, the type 201 Pool leaves Table 101
    // alone, and since its bet is 1,000 the choice of 500 leaves nothing.
    choose("playerDropDownBtn", "5");
    EXPECT_EQ(names(), "A105|Table 101");
    choose("typerDropDownBtn", "201 Pool");
    EXPECT_EQ(names(), "Table 101");
    // The remaining row moves up to the top instead of keeping its former height.
    EXPECT_EQ(rows().front()->y(), 0);
    choose("betDropDownBtn", "500");
    EXPECT_TRUE(shows(localised("room_list.empty")));

    for (const char* button : {"playerDropDownBtn", "typerDropDownBtn", "betDropDownBtn"})
        choose(button, "All");
    advance(500);
    EXPECT_EQ(rows().size(), 6u);
}

TEST_F(RoomList, FollowsPlayersAndRoomsAndKeepsItsFilters)
{
    openList();
    ScriptedPlayer asha(*this, server, "asha");
    asha.enterTable("Table 101");
    // She enters as a watcher and then takes a seat, which turns 3/5 into 4/5 in the row already
    // shown.
    asha.client().spectatorToPlayer();
    advance(100);
    EXPECT_EQ(column("players_txt"), "3/3|1/2|0/5|2/4|4/5");

    // A room that closes keeps its button until the list is filled again.
    server.rooms().updateRoom(*server.rooms().room("A104"), [](auto& room) { room.variables.put("Status", 3); });
    advance(100);
    EXPECT_TRUE(joinButton(1)->visible());

    choose("betDropDownBtn", "500");
    // Opened while the filter is on 500: this table becomes A106 and is listed, while the next one
    // with its bet of 250 is left out.
    server.tables().open({500, 0}, {.kind = RoomKind::PickSeat});
    server.tables().open({250, 0}, {.kind = RoomKind::PickSeat});
    advance(75);
    // The second refill comes while rows of the first are still on their way.
    server.rooms().removeRoom(*server.rooms().room("A102"));
    advance(500);
    // A102 has gone and no row appears twice, although one filling overtook the other. A104 was
    // filled in anew, so its button is now hidden.
    EXPECT_EQ(names(), "A104|A106");
    EXPECT_FALSE(joinButton(0)->visible());
}

TEST_F(RoomList, AClosedListLetsNoMoreRowsInAndShowsTheLobby)
{
    openList(75);
    // Taken while the list is open, because a search by what is on show would find none of them
    // after it closes.
    const auto list = findShown<RoomListPopup>();
    const auto container = findShown<Sprite>("roomScoroll_mc");
    const auto rooms = findShown<RoomsList>();
    ASSERT_TRUE(rooms);
    EXPECT_FALSE(Global::get().ui->lobbyScreen()->visible());

    tapNamed("btnClose");
    // A new table would bring in a row if the closed list were still following the server.
    server.tables().open({500, 0}, {});
    advance(500);
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_FALSE(rooms->hasEventListener(DisplayObject::ENTER_FRAME));
    EXPECT_FALSE(list->stage());
    EXPECT_TRUE(Global::get().ui->lobbyScreen()->visible());
}

TEST_F(RoomList, JoinsAFullRoomAsAWatcher)
{
    openList();
    tap(joinButton(0));
    // Seats count from 0, so a table for three ends at seat2.
    EXPECT_EQ(findShown<MovieClip>("seat2")->currentFrame(), 2);
    EXPECT_FALSE(findShown("seat3"));
    tapNamed("btnJoin");
    ASSERT_TRUE(advanceUntil([] { return bool(findShown<GameScreen>()); }, 2000));
    advance(2000);

    EXPECT_EQ(server.session().room()->name(), "A102");
    // All three seats of A102 are taken, so joining must lead to watching instead of being turned
    // away.
    EXPECT_TRUE(server.session().isSpectator());
    EXPECT_FALSE(findShown<RoomListPopup>());
    EXPECT_FALSE(findShown<RoomDetailsPopup>());
    saveScreen("room-list-watching");
}

TEST_F(RoomList, ARoomWithAPasswordRefusesAndLeavesTheListUsable)
{
    openList();
    // Row 3 is Table 103, the one opened with a password.
    tap(joinButton(3));
    tapNamed("btnJoin");
    advance(1000);
    EXPECT_FALSE(server.session().room());
    // The refusal has to clear the flag again, or the client would go on as if a join were under
    // way.
    EXPECT_FALSE(GameData::get().isJoinRoomClicked);
    saveScreen("room-list-refused");
}

TEST_F(RoomList, ThePlayerPanelShowsWhoIsSeated)
{
    openList();
    // The panel is put on the stage by itself, without the list's details popup around it.
    stage()->addChild(make<RoomDetails>(server.rooms().room("Table 101")->id()))->setPosition(360, 240);
    settle();
    const auto& company = server.tables().tableNamed("Table 101")->company();
    // Without this check the loop below would pass on an empty table.
    ASSERT_EQ(company.takenSeats().size(), 3u);
    for (const int seat : company.takenSeats())
        EXPECT_TRUE(shows(server.player(company.playerAt(seat)).name));
    saveScreen("room-list-players");
}

class RoomListLook : public Rooms<EveryScreenJourney> {};
KARDELO_ON_EVERY_SCREEN(RoomListLook);

TEST_P(RoomListLook, EmptyFullFilteringAndDetails)
{
    startToLobby(GetParam());
    // Opened before there are any tables; the five rows must then come in without the list being
    // opened again.
    openList();
    saveScreen("room-list-empty");
    openTables();
    advance(500);
    EXPECT_EQ(rows().size(), 5u);
    saveScreen("room-list");
    tapNamed("betDropDownBtn");
    saveScreen("room-list-filter");
    tap(joinButton(4));
    saveScreen("room-details");
    tapNamed("btnQuit");
    EXPECT_FALSE(findShown<RoomDetailsPopup>());
}

} // namespace
} // namespace kardelo
