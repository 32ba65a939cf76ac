/*
 * Translates the server's messages during a real or a demo game into events. A message's name
 * leads through the table at the end to its handler, which reads the keys, with cards decoded by
 * WireCard. Cards are read in two ways: readCard throws when there is no card, while readPileTop
 * lets an invalid card model pass, since the open pile may be empty. The handlers keep no state
 * between messages. Instead of raising an event, onPickError calls the game's controller directly.
 */
#include "client/rummy/externals/sfs/responses/Response.h"

#include "client/Global.h"
#include "client/rummy/controllers/RummyGameController.h"
#include "client/rummy/coreextensions/rummygame/model/KardeloCardModel.h"
#include "client/rummy/events/DemoEvents.h"
#include "client/rummy/events/TableEvents.h"
#include "client/rummy/externals/sfs/WireCard.h"
#include "client/rummy/externals/sfs/requests/TableRequests.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/screens/game/GameScreen.h"
#include "client/rummy/ui/screens/game/rummygame/RummyGameView.h"

namespace kardelo {

// The course of a game: the deal, the turns, the show and the score card, and the steps of the demo game.

namespace {

/// The demo game numbers the piles the other way round from a real one.
constexpr int DEMO_CLOSED_DECK = 1;

/// The top of the open pile, which may be "no card".
Ref<KardeloCardModel> readPileTop(const Response& r, const char* key)
{
    return WireCard::read(r.keys.getObject(key));
}

Ref<KardeloCardModel> required(Ref<KardeloCardModel> card)
{
    // "No card" is a model that is not valid, not a null reference, so the model itself is asked;
    // the reference passed in must not be null.
    if (!card->isValid())
        throw Error("There is no card where one is needed");
    return card;
}

Ref<KardeloCardModel> readCard(const Response& r, const char* key)
{
    return required(WireCard::read(r.keys.getObject(key)));
}

void onReady(const Response& r)
{
    // readCard throws before the event exists if the first card or the joker is missing, so
    // listeners get valid cards for both.
    r.raise(GameStartedEvent(r.keys.getInt("WhoseTurn"), readCard(r, "FirstCard"), readCard(r, "OpenJoker"),
                             WireCard::readCards(r.keys.getArray("Cards")), r.keys.getInt("BetVal"),
                             readOrdinal(r.keys, "Round")));
}

void onGameStarted(const Response& r)
{
    // Here the joker arrives as two numbers, suit and then rank, and not as a card object, but it
    // has to be a real card just the same.
    const auto joker = required(WireCard::fromNumbers(r.keys.getInt("OpenJokerSuit"), r.keys.getInt("OpenJokerRank")));
    // Null means that the message had no such key. A key that says "no card" gives an invalid
    // model instead, so listeners have to expect both.
    const auto discard = r.keys.hasValue("DiscardedCard") ? readPileTop(r, "DiscardedCard") : nullptr;
    // Spectators get the round raised by one: when readOrdinal gives 2, the event carries 3,
    // whereas onReady passes the 2 on unchanged.
    const int round = readOrdinal(r.keys, "Round") + 1;
    r.raise(SpectatorGameStartedEvent(joker, discard, r.keys.getInt("WhoseTurn"), r.keys.getInt("Tick"), round));
}

void onTurnOver(const Response& r)
{
    // The top of the pile may be "no card" here without stopping the turn from passing on.
    r.raise(TurnCompleteEvent(r.keys.getBool("WasTurnMissed"), readPileTop(r, "DiscardedCard"),
                              r.keys.getInt("WhoseTurn")));
}

void onPlayerPickedCard(const Response& r)
{
    const int pile = r.keys.getInt("PickedFrom");
    // A draw from the closed deck leaves the open pile as it was, so no new top is read and the
    // event gets null.
    const auto newTop = pile == PickCardRequest::FROM_DISCARD_PILE ? readPileTop(r, "LastCardOnDiscard") : nullptr;
    r.raise(OpponentPickedCardEvent(newTop, pile, r.keys.getText("WhoPicked")));
}

void onPickError(const Response&)
{
    // The answer may arrive when there is no interface or no game screen; the error is then
    // dropped.
    const auto ui = Global::get().ui;
    if (const auto screen = ui ? ui->gameScreen() : nullptr)
        screen->rummyGameView()->controller()->handlePickError();
}

// The step is a template argument, so an instance such as onShowStep<ShowEvent::INITIATED> is a
// plain function that fits the table without captured data.
template<ShowEvent::Step step>
void onShowStep(const Response& r)
{
    // A time-out passes seat 0 and leaves "SeatNo" unread; the other steps name the seat.
    r.raise(ShowEvent(step == ShowEvent::TIME_OUT ? 0 : r.keys.getInt("SeatNo"), step));
}

void onPlayersYetToShow(const Response& r)
{
    // The remaining time travels as a long and is narrowed to int, so it has to stay within
    // 2147483647.
    r.raise(PlayerYetToShowEvent(readEachInt(r.keys.getArray("ActivePlayers"), "SeatNo"),
                                 int(r.keys.getLong("TimeRemaining"))));
}

ScoreRow readScoreRow(const room::TypedObject& row)
{
    return {
        .SeatNo = row.getInt("SeatNo"),
        .ExperienceEarned = row.getInt("ExperienceEarned"),
        .ChipsEarned = row.getInt("ChipsEarned"),
        .CurrentScore = row.getInt("CurrentScore"),
        .TotalScore = row.getInt("TotalScore"),
        .IsWinner = row.getBool("IsWinner"),
        .Slots = WireCard::readGroups(row.getArray("Slots")),
    };
}

/// The score card shows the last row in the winner's place.
void moveWinnerToEnd(std::vector<ScoreRow>& rows)
{
    // The search runs from the back, so if several rows were marked as winner, the last one would
    // be taken.
    const auto winner = std::find_if(rows.rbegin(), rows.rend(), [](const ScoreRow& row) { return row.IsWinner; });
    // The rotation runs over reversed rows and keeps the others in order: A, W, B, C reads
    // backwards as C, B, W, A; turning the first three gives W, C, B, A, which is A, B, C, W
    // forwards. Swapping W with C would give A, C, B, W.
    if (winner != rows.rend())
        std::rotate(rows.rbegin(), winner, std::next(winner));
}

void onShowScoreCard(const Response& r)
{
    std::vector<int> kickedOut;
    // The key is optional; without it the list stays empty.
    if (r.keys.hasValue("KickedOutPlayers")) {
        for (const room::TypedValue& seat : r.keys.getArray("KickedOutPlayers"))
            kickedOut.push_back(seat.asInt());
    }
    // Until the game is over, -1 stands for "no winner yet" and "Winner" is not read.
    const int winnerSeat = r.keys.getBool("IsGameOver") ? r.keys.getInt("Winner") : -1;
    std::vector<ScoreRow> rows = readEach(r.keys.getArray("ScoreBoardData"), readScoreRow);
    // The rows carry their own SeatNo, so a new order does not lose whose row is whose.
    moveWinnerToEnd(rows);
    r.raise(ShowScoreCardEvent(winnerSeat, std::move(rows), std::move(kickedOut)));
}

void onDemoPick(const Response& r)
{
    // Here 1 means the closed deck, while PickCardRequest::FROM_DECK is 0, so the constants must
    // not be mixed. Other values count as the open pile.
    if (r.keys.getInt("PickFrom") == DEMO_CLOSED_DECK)
        r.raise(DemoPickClosedCardEvent());
    else
        r.raise(DemoPickOpenCardEvent());
}

// Gives a known message a row in the table, so that a lookup by name finds it although nothing has
// to happen.
void ignore(const Response&) {}

// "ReadyForEvaluation" and "ShowTimeOut" lead to the same step, so listeners cannot tell them
// apart.
constexpr Response::Row ROWS[] = {
    {"Ready", onReady},
    {"GameStarted", onGameStarted},
    {"TurnOver", onTurnOver},
    {"NewCardReceived", [](const Response& r) { r.raise(CardPickedEvent(readCard(r, "CardPicked"))); }},
    {"PlayerPickedCard", onPlayerPickedCard},
    {"DeckOver", [](const Response& r) { r.raise(RummyEvent::DECK_COMPLETED); }},
    {"ShuffleDiscard", [](const Response& r) { r.raise(RummyEvent::DECK_SHUFFLED); }},
    {"PickError", onPickError},

    {"ShowInitiated", onShowStep<ShowEvent::INITIATED>},
    {"GameOverShowCards", onShowStep<ShowEvent::VALID_SHOW>},
    {"ReadyForEvaluation", onShowStep<ShowEvent::TIME_OUT>},
    {"ShowTimeOut", onShowStep<ShowEvent::TIME_OUT>},
    {"ShowFailed", onShowStep<ShowEvent::SHOW_FAILED>},
    {"CardsShownDone", onShowStep<ShowEvent::SHOW_COMPLETE>},
    {"PlayersYetToShow", onPlayersYetToShow},
    {"ShowScoreCard", onShowScoreCard},
    {"DefaultWinner", [](const Response& r) { r.raise(WinByDefaultEvent(r.keys.getInt("Winner"))); }},

    {"demostart", raiseNew<DemoStartEvent>},
    {"demooppenentjoined", raiseNew<DemoOppenentJoinedEvent>},
    {"sortbysequence", raiseNew<DemoSortBySequenceEvent>},
    {"sortbyset", raiseNew<DemoSortBySetEvent>},
    {"botturn", raiseNew<DemoBotTurn>},
    {"demopickacard", onDemoPick},
    {"demodiscardcard", raiseNew<DemoDiscardCardEvent>},
    {"demodeclaregame", raiseNew<DemoDeclareGameEvent>},

    // The server may send these, but other responses already say all that the client needs.
    {"ReadyOpenDeckCard", ignore},
    {"GameOver", ignore},
    {"UpdateWinner", ignore},
    {"FriendsAdded", ignore},
    {"GoToLobby", ignore},
};

} // namespace

std::span<const Response::Row> playResponses()
{
    return ROWS;
}

} // namespace kardelo
