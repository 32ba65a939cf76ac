/*
 * Checks the two leaderboards, the king of the day and the contest, with the player among the
 * leaders, below them or absent. For the first, recordDay fills the local server's standings or
 * answerWith replaces its answer, and openKingOfTheDay then requests and opens the board. The
 * contest takes no figures from the server: openContest builds the entrants and dispatches the
 * event itself. The helpers sit in a template over the journey type, so that the plain tests and
 * those run on every screen share them.
 */
#include "client/rummy/controllers/RummyController.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/ProgressEvents.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"
#include "client/rummy/ui/popups/LeaderBoardPopup.h"
#include "client/rummy/ui/popups/contest/ContestLeaderBoardPopup.h"
#include "client/rummy/ui/popups/contest/ContestLeaderItemData.h"
#include "localserver/players/LeaderboardService.h"
#include "support/Journey.h"

namespace kardelo {
namespace {

// The order matters: recordDay and leaders give the most wins to the first name, and the expected
// places are read off this list.
const QStringList NAMES{"Meera",  "Arjun", "Kabir", "Priya", "Rohan",    "Anaya",
                        "Vikram", "Isha",  "Dev",   "Zoya",  "Harpreet", "Lakshmi"};

template<class Base>
class Boards : public Base {
protected:
    static QString idOf(const QString& name) { return "bot-" + name.toLower(); }

    void recordWins(const QString& id, int count)
    {
        // Every win brings 1250 chips, so 19 wins must show as 23,750.
        for (int win = 0; win < count; ++win)
            this->server.template service<server::LeaderboardService>().recordWin(id, 1250);
    }

    /// The others have won 24, 22, 20 and so on.
    void recordDay(int ownWins)
    {
        // The exchange hands over the present number and lowers it by 2 for the next name, from 24
        // for Meera to 2 for Lakshmi. An odd number of own wins therefore never ties: 19 falls
        // between Kabir's 20 and Priya's 18, which is place 4.
        for (int wins = 24; const QString& name : NAMES) {
            this->server.editPlayer(idOf(name), [&](auto& player) { player.name = name; });
            recordWins(idOf(name), std::exchange(wins, wins - 2));
        }
        recordWins(Journey::GUEST_ID, ownWins);
    }

    Ref<LeaderBoardPopup> openKingOfTheDay()
    {
        Communicator::getInstance()->sendRequest(LeaderboardRequest());
        // Leaves time for the answer to arrive before the button opens the board.
        this->advance(500);
        RummyController::getInstance()->raiseHudEvent("kingOfTheDay_btn");
        this->settle();
        return Journey::findShown<LeaderBoardPopup>();
    }

    /// An own place of 0 leaves the player out.
    Ref<ContestLeaderBoardPopup> openContest(int count, int ownPlace)
    {
        std::vector<ContestLeaderInfo> entrants;
        for (int index = 0; index < count; ++index)
            entrants.push_back({idOf(NAMES[index % NAMES.size()]), NAMES[index % NAMES.size()]});
        // Places count from 1, and the player replaces the entrant there, so the total stays the
        // same. The place must not exceed the count.
        if (ownPlace > 0)
            entrants[ownPlace - 1] = {Journey::GUEST_ID, Global::player()->FacebookName()};
        Communicator::getInstance()->dispatchEvent(ContestLeaderBoardEvent(entrants));
        this->advance(1000);
        return Journey::findShown<ContestLeaderBoardPopup>();
    }

    /// The day's first ten, with the player at `ownPlace` (0 for none).
    static TypedArray leaders(int ownPlace)
    {
        TypedArray rows;
        for (int place = 1; place <= 10; ++place) {
            // The player takes over the row instead of pushing the others down. With place 4,
            // Priya is missing and Rohan stays fifth, whereas after recordDay(19) Priya is fifth.
            const bool isOwn = place == ownPlace;
            const QString name = isOwn ? Global::player()->FacebookName() : NAMES[place - 1];
            // Place 1 gets 24 wins and place 10 gets 6, the same steps as in recordDay.
            const int wins = 26 - 2 * place;
            rows.add(TypedObject{{"FacebookID", isOwn ? Journey::GUEST_ID : idOf(name)},
                                 {"Name", name},
                                 {"GamesWon", wins},
                                 {"ChipsEarned", 1250 * wins}});
        }
        return rows;
    }

    // Looks inside the given row, because the listed rows and the player's own row use the same
    // field names.
    static QString textOf(const Ref<Sprite>& row, const QString& field) { return row->child<TextField>(field)->text(); }

    /// Each listed row as its place, name and height.
    static QStringList listedRows()
    {
        QStringList rows;
        for (const auto& child : Journey::findShown<Sprite>("rows")->children()) {
            const auto row = child.cast<Sprite>();
            // The height is part of the text so that a gap in the list can be seen, as in "3 Kabir
            // 80".
            rows.append(QString("%1 %2 %3").arg(textOf(row, "slNo_txt"), textOf(row, "pName_txt")).arg(row->y()));
        }
        return rows;
    }
};

class Leaderboards : public Boards<Journey> {};

TEST_F(Leaderboards, ThePlayersOwnPlaceStaysEmptyAndIsShownBelow)
{
    startToLobby();
    recordDay(19);
    openKingOfTheDay();
    const QStringList rows = listedRows();
    EXPECT_EQ(rows.size(), 9);
    // Places are 40 apart. The third row stands at 80 and the next at 160, so the height of 120
    // that belongs to place 4 is left free.
    EXPECT_EQ(rows.mid(2, 2), QStringList({"3 Kabir 80", "5 Priya 160"}));

    const auto own = findShown<Sprite>("playerRank");
    EXPECT_EQ(textOf(own, "slNo_txt"), "4");
    EXPECT_EQ(textOf(own, "pName_txt"), Global::player()->FacebookName());
    EXPECT_EQ(textOf(own, "gameWon_txt"), "19");
    EXPECT_EQ(textOf(own, "chipsEarned_txt"), "23,750");
    saveScreen("leaderboard-among-leaders");

    // The last row has to come within reach by dragging the list itself, without the scroll bar.
    drag({480, 400}, {480, 100});
    advance(2000);
    EXPECT_TRUE(reachablePoint(findShown<Sprite>("rows")->children().back()));
    tapNamed("close_btn");
    EXPECT_FALSE(findShown<LeaderBoardPopup>());
}

TEST_F(Leaderboards, AContestListsThirtyAndThenOnlyThePlayer)
{
    startToLobby();
    // The highlighted row counts from 1, and 0 means that no row may be highlighted. The last type
    // is the frame of the gift clip in the last row.
    struct Case {
        int entrants, ownPlace, rows, highlighted, lastType;
    };
    // Of 40 entrants the first 30 are listed. A player at 35 is added as row 31, while one at 12
    // is already among them and adds no row. At 30 of 30 the player is the last regular row.
    for (const Case& each :
         {Case{40, 35, 31, 31, 3}, {40, 12, 30, 12, 2}, {40, 0, 30, 0, 2}, {30, 30, 30, 30, 2}, {1, 1, 1, 1, 1}}) {
        SCOPED_TRACE(each.ownPlace);
        // The copy keeps the rows alive after the board is closed, so the check below can still
        // ask the first one for its parent.
        const auto rows = openContest(each.entrants, each.ownPlace)->rows();
        ASSERT_EQ(std::ssize(rows), each.rows);
        for (int place = 0; const auto& row : rows)
            EXPECT_EQ(row->display()->child("highlightedBorder")->visible(), ++place == each.highlighted);
        EXPECT_EQ(rows.back()->display()->child<MovieClip>("giftType_mc")->currentFrame(), each.lastType);
        tapNamed("close_btn");
        EXPECT_FALSE(rows.front()->parent());
    }
}

class LeaderboardLook : public Boards<EveryScreenJourney> {};
KARDELO_ON_EVERY_SCREEN(LeaderboardLook);

TEST_P(LeaderboardLook, KingOfTheDayEmptyAndFull)
{
    startToLobby(GetParam());
    ASSERT_TRUE(openKingOfTheDay());
    // Nobody has won yet, so there is neither a listed leader nor a row for the player.
    EXPECT_FALSE(findShown("playerRank"));
    EXPECT_TRUE(shows(localised("leaderboard.empty")));
    saveScreen("leaderboard-empty");
    tapNamed("close_btn");

    recordDay(3);
    openKingOfTheDay();
    // Three wins lie between the 4 of the eleventh name and the 2 of the twelfth. Place 12 is
    // outside the ten leaders and appears only in the row below.
    EXPECT_EQ(textOf(findShown<Sprite>("playerRank"), "slNo_txt"), "12");
    saveScreen("leaderboard-full");
}

// The local server always sends a standing, of rank 0 for a player who has won nothing today, so these answers are
// made by hand. Without a standing the leaders are listed all the same, and neither board shows the own row.
TEST_P(LeaderboardLook, KingOfTheDayWithoutAStanding)
{
    startToLobby(GetParam());
    // The answer has no PlayerStandings at all, and the player is not among the leaders, so all
    // ten rows stay.
    server.answerWith("cm.kingoftheday", "KingOfTheDay", {{"Leaders", leaders(0)}});
    ASSERT_TRUE(openKingOfTheDay());
    EXPECT_EQ(listedRows().size(), 10);
    EXPECT_FALSE(shows(localised("leaderboard.empty")));
    EXPECT_FALSE(findShown("playerRank"));
    EXPECT_TRUE(shows(localised("leaderboard.unranked")));
    saveScreen("leaderboard-no-standing");
    tapNamed("close_btn");

    // Here the leaders include the player at place 4 while the standing says rank 0. The own row
    // is still taken out of the list, leaving nine, but a rank of 0 must not bring up the row
    // below.
    const TypedObject noStanding{{"Rank", 0}, {"GamesWon", 0}, {"ChipsEarned", 0}};
    server.answerWith("cm.kingoftheday", "KingOfTheDay", {{"Leaders", leaders(4)}, {"PlayerStandings", noStanding}});
    openKingOfTheDay();
    const QStringList rows = listedRows();
    EXPECT_EQ(rows.size(), 9);
    EXPECT_EQ(rows.mid(2, 2), QStringList({"3 Kabir 80", "5 Rohan 160"}));
    EXPECT_FALSE(findShown("playerRank"));
    EXPECT_TRUE(shows(localised("leaderboard.unranked")));
    saveScreen("leaderboard-rank-0");
}

TEST_P(LeaderboardLook, ContestEmptyAndFull)
{
    startToLobby(GetParam());
    ASSERT_TRUE(openContest(0, 0));
    EXPECT_EQ(findShown<Sprite>("PlayerIcon")->findChild<Sprite>("imgHolder")->numChildren(), 1) << "Only its shape";
    saveScreen("contest-empty");
    tapNamed("close_btn");

    // At place 35 of 40 the player's row is the extra one at the end, out of reach until the list
    // is scrolled.
    const auto ownRow = openContest(40, 35)->rows().back();
    EXPECT_FALSE(reachablePoint(ownRow));
    saveScreen("contest-full");
    const QPointF knob = centerOf(findShown("seeker_mc"));
    // Drags the knob down to just above the bottom edge of the stage, whatever the screen's
    // height.
    drag(knob, {knob.x(), stage()->stageHeight() - 1.0});
    EXPECT_TRUE(reachablePoint(ownRow));
    saveScreen("contest-scrolled");
}

} // namespace
} // namespace kardelo
