/*
 * Plays the guided demo from the lobby to its won score card, then a real game in the same run to
 * see that no arrow, message box or demo message is left over. The helpers follow the fixed order
 * of the demo: each waits for an instruction and then makes the move it asks for. At some steps
 * they also try a different move or control, which must be blocked.
 */
#include "client/rummy/controllers/RummyGameController.h"
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneHandCardsController.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/screens/game/boxes/DemoBoxes.h"
#include "client/rummy/ui/screens/game/rummygame/DiscardAreaDisplay.h"
#include "journeys/table/TableJourney.h"

namespace kardelo {
namespace {

class Demo : public EveryScreenTableJourney {
public:
    /// Waits until the newest instruction is that one, and saves a picture of it.
    void awaitPrompt(const QString& key, const QString& picture = {})
    {
        // The text is compared in the language of the run. As long as no box is shown, the wait
        // simply goes on.
        await(key, [&] {
            const auto box = findShown<DemoMegsBox>();
            return box && box->display()->child<TextField>("messagemc.chatbox_txt")->text() == localised(key);
        });
        if (!picture.isEmpty())
            saveScreen("demo-" + picture);
    }

    // An empty list means that no arrow points at anything; the real game relies on that at its
    // end.
    static QStringList arrows()
    {
        QStringList names;
        for (const auto& object : shownObjects()) {
            if (object->name().endsWith("Arrow"))
                names << object->name();
        }
        return names;
    }

    void sortAsTold()
    {
        awaitPrompt("SORT_SEQ_MESSAGE", "sequences");
        EXPECT_EQ(arrows(), QStringList{"seqArrow"});
        // While the demo asks for the sequence sort, the other sort button must be out of reach.
        EXPECT_FALSE(reachablePoint(table()->btnSetSort));
        sortBySequence();
        awaitPrompt("SORT_SET_MESSAGE", "sets");
        EXPECT_EQ(arrows(), QStringList{"setArrow"});
        sortBySet();
        awaitPrompt("BOT_TURN_MESSAGE");
    }

    void playFirstTurn()
    {
        awaitPrompt("PICK_OPENDECK_MESSAGE", "open-pile");
        EXPECT_FALSE(reachablePoint(table()->closedDeck->card()));
        drawFromOpenPile();
        awaitPrompt("DISCARD_MESSAGE");
        // The drag of a card that the demo did not ask for must leave all 14 cards, the 13 dealt
        // and the one drawn.
        discard("2H");
        EXPECT_EQ(handCards().size(), 14) << "Only the jack may move";
        tap(gripOf(card("JD")));
        saveScreen("demo-discard");
        tapNamed("discardThisCard");
        EXPECT_EQ(openCard(), "JD");
    }

    void playLastTurn()
    {
        awaitPrompt("PICK_CLOSEDECK_MESSAGE", "closed-deck");
        drawFromClosedDeck();
        awaitPrompt("SORT_SEQ_MESSAGE");
        sortBySequence();
        awaitPrompt("DECLARE_MESSAGE", "declare");
        tap(table()->btnDeclareButton);
        confirm(GeneralPopup::CONFIRM_DECLARE);
        awaitPrompt("DISCARD_AT_DECLARE_MESSAGE", "slot");
        // The last card goes to the slot of the show, not to the open pile.
        dragCard("8C", centerOf(findShown<DiscardAreaDisplay>()->hitRect()));
    }
};

TEST_P(Demo, LeadsToAWinAndLeavesNothingBehindForARealGame)
{
    startToLobby(GetParam());
    tapNamed("demo_btn");
    await("the welcome", [] { return bool(findShown<DelearWelcomeScreen>()); });
    saveScreen("demo-welcome");
    awaitPrompt("OPPONENT_JOINED", "opponent");
    sortAsTold();
    playFirstTurn();
    playLastTurn();
    awaitScoreCard();
    EXPECT_TRUE(shows(localised("messages.e_GAME_WON")));
    saveScreen("demo-won");
    tapNamed("btnGoToLobby");
    awaitLobby();

    // The demo's own messages are dropped here, so the count of "gm.demosort" at the end covers
    // the real game alone.
    server.forgetReceived();
    DealPlan deal = winningDeal();
    // The closed deck is set for several draws, because the show comes in the player's second
    // turn.
    deal.deck = "9D 5S QC";
    sitDownToPlay({.bots = BotStyle::NeverWins, .deals = {deal}});
    sortBySequence();
    sortBySet();
    playTurn();
    awaitMyTurn();
    // Throwing the very card just drawn leaves the dealt winning hand as it was.
    makeShow(drawFromClosedDeck());
    EXPECT_EQ(arrows(), QStringList{});
    EXPECT_FALSE(findShown<DemoMegsBox>());
    awaitScoreCard();
    EXPECT_TRUE(shows(localised("messages.e_GAME_WON")));
    EXPECT_EQ(server.count("gm.demosort"), 0);
}

KARDELO_ON_EVERY_SCREEN(Demo);

} // namespace
} // namespace kardelo
