/*
 * Opens the two pages beside the table, the move log and the chat, on every screen setup. The bots
 * never win, so the round is not ended by a show of theirs while a page is in use. The chat test
 * sends lines both by the return key and by the button, and reads the history back as plain text.
 */
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/screens/game/PlayerChat.h"
#include "client/rummy/ui/screens/game/gamelog/GameLog.h"
#include "journeys/table/TableJourney.h"

namespace kardelo {
namespace {

class Pages : public EveryScreenTableJourney {
public:
    // The page needs time to move in before anything on it is tapped, hence the 1100 ms.
    void open(const Ref<Button>& button)
    {
        tap(button);
        advance(1100);
    }

    static QString history() { return textOf("chatDisplayTxt"); }
};

TEST_P(Pages, TheLogListsTheMovesWithTheirCards)
{
    startToLobby(GetParam());
    sitDownToPlay({.size = 3, .bots = BotStyle::NeverWins, .deals = {losingDeal()}});
    drawFromOpenPile();
    discard("10D");
    playTurn();
    playTurn();
    awaitMyTurn();
    open(table()->btnGameLog);
    saveScreen("page-log");
    EXPECT_TRUE(shows(localised("chat_messages.card_picked")));

    tap(screen()->gameChatBox()->btnQuit);
    // The table screen moves aside for a page, so closing the page has to bring it back to 0.
    EXPECT_EQ(screen()->x(), 0);
}

TEST_P(Pages, TheChatShowsWhatTheRoomSendsBackUntilItIsSwitchedOff)
{
    startToLobby(GetParam());
    sitDownToPlay({.bots = BotStyle::NeverWins, .deals = {losingDeal()}});
    open(table()->btnChat);
    const auto input = findShown<TextField>("chatInputTxt");
    tapNamed("chatBtn");
    // Sending an empty field must add no line.
    EXPECT_EQ(history(), "");

    tap(input);
    for (int line = 1; line <= 12; ++line)
        typeText(QString("Line %1\n").arg(line));
    typeText("नमस्ते! Good luck, everybody: may the best hand win, and may the jokers be kind to us all.");
    tapNamed("chatBtn");
    EXPECT_EQ(input->text(), "");
    // Twelve short lines and the long one make 13. A message ends with one line break, and
    // wrapping on the screen adds none to the text.
    EXPECT_EQ(history().count('\n'), 13);

    server.push("xchat", {{"playername", "Meera"}});
    tap(input);
    typeText("Hello?\n");
    // The notice is still the last line, so "Hello?" was not accepted.
    EXPECT_TRUE(history().endsWith("reported by Meera. Chat is disabled for this game.\n"));
    EXPECT_FALSE(reachablePoint(findShown("chatBtn")));
    advanceFrames(3);
    // The full history must end above the input field instead of running into it.
    EXPECT_LT(findShown("chatDisplayTxt")->globalBounds().bottom(), input->globalBounds().top());
    saveScreen("page-chat");
}

KARDELO_ON_EVERY_SCREEN(Pages);

} // namespace
} // namespace kardelo
