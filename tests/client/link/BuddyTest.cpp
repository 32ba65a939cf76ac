/*
 * Checks how the client's two buddy lists follow what happens on the server. The tests change
 * friendships, connections and room variables on the server side, then look at the texts of the
 * raised events and at the rows in myBuddyList and tempBuddyList. Changes made through the service
 * need a settle() before the client has seen them. takeEvents() empties the record, so a call
 * reports what came since the previous one.
 */
#include "client/link/LinkTest.h"
#include "localserver/rooms/BuddyService.h"

namespace kardelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Keys = TypedObject;

class BuddyTest : public LinkTest {
protected:
    server::BuddyService& buddies() { return server.service<server::BuddyService>(); }

    /// Makes Ravi, who is not online, a buddy.
    void befriendRavi()
    {
        // The name goes onto the stored account, because Ravi has no connection yet when the
        // friendship is made.
        server.editPlayer("ravi", [](auto& player) { player.name = "Ravi"; });
        buddies().makeBuddies("asha", "ravi");
    }

    void setVariables(const QString& id, const Keys& variables)
    {
        buddies().setVariables(id, variables);
        settle();
    }

    static Keys atTable(bool isSeated, const char* state = nullptr)
    {
        Keys variables{
            {"RoomJoinedDetails", Keys{{"RoomJoinedName", "A7"}, {"BetAmount", 500}, {"IsSeated", isSeated}}}};
        // Without a state the GameState key is left out altogether. atTable(true, "Started") gives
        // A7, 500 and true under RoomJoinedDetails and Started under GameState.
        return state ? variables.put("GameState", Keys{{"State", state}}) : variables;
    }

    static QStringList rows(const std::vector<RummyPlayerInfo>& list)
    {
        QStringList texts;
        for (const RummyPlayerInfo& buddy : list)
            texts.append(textOf(buddy));
        return texts;
    }
};

TEST_F(BuddyTest, ABuddyComesAndGoes)
{
    befriendRavi();
    startUp();
    // Ravi is announced because he connects after the start-up, when the lists are already filled.
    ScriptedPlayer ravi(*this, server, "ravi", "Ravi");
    EXPECT_THAT(takeEvents(),
                ElementsAre("RandomAppUsersLoaded((ravi, Ravi, true, PLAY, '', 0, false), online, false)"));
    EXPECT_EQ(client()->findPlayerByFBIDFromMyBuddy("ravi"), 0);
    EXPECT_EQ(client()->getOnlineBuddiesCount(), 1);

    // Going offline takes the row out of myBuddyList, yet the name can still be looked up. An
    // unknown id gets "Friend".
    ravi.disconnect();
    EXPECT_THAT(takeEvents(),
                ElementsAre("RandomAppUsersLoaded((ravi, Ravi, true, PLAY, '', 0, false), offline, false)"));
    EXPECT_THAT(data().myBuddyList, IsEmpty());
    EXPECT_EQ(client()->getBuddyNickName("ravi"), "Ravi");
    EXPECT_EQ(client()->getBuddyNickName("nobody"), "Friend");
}

TEST_F(BuddyTest, BuddiesAreNotAnnouncedBeforeTheListsAreFirstFilled)
{
    befriendRavi();
    logIn();
    // Throws away the login's own events. logIn() stops short of filling the lists, so Ravi's
    // arrival below adds a row without raising an event.
    takeEvents();
    const ScriptedPlayer ravi(*this, server, "ravi", "Ravi");
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(data().myBuddyList.size(), 1u);
}

TEST_F(BuddyTest, ATemporaryBuddyBecomesAConfirmedOne)
{
    const ScriptedPlayer ravi(*this, server, "ravi", "Ravi");
    startUp();
    buddies().makeTemporaryBuddies("asha", "ravi");
    settle();
    EXPECT_THAT(takeEvents(),
                ElementsAre("RandomAppUsersLoaded((ravi, Ravi, false, AddBuddy, '', 0, false), online, false)"));
    // A temporary buddy counts for isMyBuddy() but not for getUserIsMyBuddy(), which needs a
    // confirmed one.
    EXPECT_TRUE(client()->isMyBuddy("ravi"));
    EXPECT_FALSE(client()->getUserIsMyBuddy("ravi"));

    // The table of a temporary buddy raises no event now, but it appears in the confirming event
    // below as JOIN, A7, 500.
    setVariables("ravi", atTable(true));
    EXPECT_THAT(takeEvents(), IsEmpty());

    // Confirming takes two events in a fixed order: the temporary row goes offline, then the
    // confirmed row comes online with a closing true for a newly added buddy.
    buddies().makeBuddies("asha", "ravi");
    settle();
    EXPECT_THAT(takeEvents(),
                ElementsAre("RandomAppUsersLoaded((ravi, Ravi, false, AddBuddy, '', 0, false), offline, false)",
                            "RandomAppUsersLoaded((ravi, Ravi, true, JOIN, A7, 500, true), online, true)"));
    EXPECT_THAT(data().tempBuddyList, IsEmpty());
    EXPECT_TRUE(client()->getUserIsMyBuddy("ravi"));
}

TEST_F(BuddyTest, ABuddysRowFollowsTheirTable)
{
    befriendRavi();
    const ScriptedPlayer ravi(*this, server, "ravi", "Ravi");
    startUp();

    // The row of a free buddy has an empty type, while the event for the same change says PLAY.
    const QString FREE = "(ravi, Ravi, true, '', '', 0, false)";
    // A step holds the variables, the event's payload and the resulting row. Started turns JOIN
    // into GIFT, and GameOver frees Ravi although the details still name A7. A null room name and
    // no variables at all end the same way.
    const std::tuple<Keys, QString, QString> STEPS[] = {
        {atTable(false), "(ravi, A7, JOIN, 500, Joined)", "(ravi, Ravi, true, JOIN, A7, 500, true)"},
        {atTable(true, "Waiting"), "(ravi, A7, JOIN, 500, Seated)", "(ravi, Ravi, true, JOIN, A7, 500, true)"},
        {atTable(true, "Started"), "(ravi, A7, GIFT, 500, '')", "(ravi, Ravi, true, GIFT, A7, 500, true)"},
        {atTable(true, "GameOver"), "(ravi, '', PLAY, 0, '')", FREE},
        {{{"RoomJoinedDetails", Keys{{"RoomJoinedName", nullptr}}}}, "(ravi, '', PLAY, 0, '')", FREE},
        {{}, "(ravi, '', PLAY, 0, '')", FREE},
    };
    for (const auto& [variables, event, row] : STEPS) {
        setVariables("ravi", variables);
        EXPECT_THAT(takeEvents(), ElementsAre("UpdateOnlineBuddyItem" + event));
        EXPECT_THAT(rows(data().myBuddyList), ElementsAre(row));
    }

    // A number where an object belongs is reported as an error, and the update still goes out as
    // for a buddy at no table.
    setVariables("ravi", {{"RoomJoinedDetails", 7}});
    EXPECT_THAT(takeEvents(), ElementsAre("UpdateOnlineBuddyItem(ravi, '', PLAY, 0, '')"));
    EXPECT_TRUE(takeError("getvariableStatus"));
}

TEST_F(BuddyTest, TheListsAreRebuiltFromThoseWhoAreOnline)
{
    befriendRavi();
    // This buddy has no connection, so the rebuild must leave them out.
    buddies().makeBuddies("asha", "offline");
    const ScriptedPlayer ravi(*this, server, "ravi", "Ravi");
    const ScriptedPlayer mira(*this, server, "mira", "Mira");
    setVariables("ravi", atTable(true, "Started"));
    startUp();
    buddies().makeTemporaryBuddies("asha", "mira");
    // A row planted by hand shows that the rebuild replaces the list instead of adding to it.
    data().myBuddyList.push_back({"stale"});

    push("RummyPlayers");
    EXPECT_THAT(rows(data().myBuddyList), ElementsAre("(ravi, Ravi, true, GIFT, A7, 500, true)"));
    EXPECT_THAT(rows(data().tempBuddyList), ElementsAre("(mira, Mira, false, '', '', 0, false)"));
}

} // namespace
} // namespace kardelo
