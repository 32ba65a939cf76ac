/*
 * Leads one player through a scripted game. A step sends its messages and then either calls
 * `after`, which runs the next step when the timer ends, or `await`, which names the moves that
 * may follow; `serve` looks a request up among those. The path runs from the arrival over the
 * bot's seat, the countdown, the deal and two sorting lessons to turns of bot and player, until a
 * declaration or a drop brings the score card. No deck exists: `_hand` is the one set of cards
 * that is tracked, and the rest comes from the constants.
 */
#include "localserver/tables/DemoTable.h"

#include "localserver/LocalServer.h"
#include "localserver/players/ProgressService.h"
#include "localserver/tables/Match.h"

namespace kardelo::server {

namespace {

// The client lets only the jack of diamonds and then the eight of clubs leave the hand, so the cards are fixed.
constexpr auto PLAYER_HAND = "5D 2H 4S 8C 3H JD 5S 2C 4H 6D 6S 3C 5H";
// Shown on the score card however the game ends. The last four cards form no run or set.
constexpr auto BOT_HAND = "9H 10H JH | 7S 8S 9S | QC QD QS | AD 3D 9C 6C";
constexpr auto JOKER = "KS";
constexpr auto FIRST_OPEN_CARD = "10D";
// Completes 2C 3C 4C in the player's hand, as `CARD_TO_DRAW` completes 5D 6D 7D. With 2H 3H 4H 5H
// and 4S 5S 6S that makes thirteen cards, once JD has been discarded and 8C is left for the show.
constexpr auto CARD_TO_TAKE = "4C";
constexpr auto CARD_TO_DRAW = "7D";
constexpr auto BOT_LAST_DISCARD = "QH";

constexpr Milliseconds READING_TIME = 2000;
constexpr int COUNT_DOWN_SECONDS = 3;

/// These are the reverse of the numbers in a draw.
constexpr int PROMPT_OPEN_PILE = 0;
constexpr int PROMPT_CLOSED_DECK = 1;

} // namespace

void DemoTable::arrive(Session& session, int)
{
    // Arriving comes first for its effect: a client who finds the seat taken is still told what
    // happens, but does not start the script again.
    if (!_company.arrive(session) || !_company.isFree(PLAYER_SEAT))
        return;
    _company.sit(PLAYER_SEAT, session.name());
    tell("demostart");
    after(READING_TIME, &DemoTable::bringBot);
}

void DemoTable::serve(const Request& request)
{
    if (_company.seatOf(request.playerId()) != PLAYER_SEAT)
        return;
    // The handler may replace `_awaited` while it runs. Its pointer has been read by then, and
    // `move` is not used afterwards.
    if (const auto move = _awaited.find(request.command); move != _awaited.end())
        (this->*move->second)(request.parameters);
}

void DemoTable::depart(Session& session)
{
    _company.depart(session);
    // The seat outlives the client's departure, so it still tells the player from a watcher, whose
    // leaving does not end the demo.
    if (_company.seatOf(session.name()) == PLAYER_SEAT)
        _server.rooms().removeRoom(*_room);
}

void DemoTable::close()
{
    // A step still waiting must not run after the room has closed.
    _timer.stop();
    releaseBots();
}

void DemoTable::tell(const QString& command, const TypedObject& parameters) const
{
    _company.tell(PLAYER_SEAT, command, parameters);
}

void DemoTable::after(Milliseconds pause, Step step)
{
    // During a pause no move is accepted, so a request cannot start a second branch of the script
    // beside the timer.
    await({});
    _timer.startOnce(pause, {this, step});
}

void DemoTable::bringBot()
{
    // Hired as if for a bet of `PRIZE`, so the bot has the chips to pay it.
    seatBot(BOT_SEAT, PRIZE);
    tell("demooppenentjoined");
    after(READING_TIME, &DemoTable::countDown);
}

void DemoTable::countDown()
{
    tell("GameCountdownRunning", {{"Countdown", COUNT_DOWN_SECONDS}});
    after(COUNT_DOWN_SECONDS * 1000, &DemoTable::deal);
}

void DemoTable::deal()
{
    _hand = parseCards(PLAYER_HAND);
    _cardToDraw = Card::parse(CARD_TO_DRAW);
    tell("Ready", {{"BetVal", 0},
                   {"Cards", toWire(_hand)},
                   {"Round", 0},
                   {"OpenJoker", toWire(Card::parse(JOKER))},
                   {"WhoseTurn", BOT_SEAT},
                   {"FirstCard", toWire(Card::parse(FIRST_OPEN_CARD))}});
    tell("TableBet", {{"PotValue", PRIZE}});
    tell("GetSetGo");
    tell("sortbysequence");
    // Both sorting lessons are answered by the same command. Which one is meant depends on the
    // handler that is awaited.
    await({{"gm.demosort", &DemoTable::onSortedBySequence}});
}

void DemoTable::onSortedBySequence(const TypedObject&)
{
    tell("sortbyset");
    await({{"gm.demosort", &DemoTable::onSortedBySet}});
}

void DemoTable::onSortedBySet(const TypedObject&)
{
    announceBotTurn();
}

void DemoTable::announceBotTurn()
{
    tell("botturn");
    after(READING_TIME, &DemoTable::playBotTurn);
}

void DemoTable::playBotTurn()
{
    tell("PlayerPickedCard", {{"PickedFrom", Round::FROM_CLOSED_DECK}, {"WhoPicked", _company.playerAt(BOT_SEAT)}});
    // The first discard is the card that the player has to take from the open pile. The last one
    // is of no use to the hand, and the player is sent to the closed deck.
    const Card discard = Card::parse(_isLastTurn ? BOT_LAST_DISCARD : CARD_TO_TAKE);
    tell("TurnOver", {{"WasTurnMissed", false}, {"DiscardedCard", toWire(discard)}, {"WhoseTurn", PLAYER_SEAT}});
    tell("demopickacard", {{"PickFrom", _isLastTurn ? PROMPT_CLOSED_DECK : PROMPT_OPEN_PILE}});
    await({{"gm.cardpicked", &DemoTable::onDraw}, {"gm.dropme", &DemoTable::onDrop}});
}

void DemoTable::onDraw(const TypedObject& values)
{
    // After the wrong pile the awaited moves stay as they are, so the player can try again.
    if (values.getInt("pickedfrom") != (_isLastTurn ? Round::FROM_CLOSED_DECK : Round::FROM_OPEN_PILE))
        return tell("PickError");
    // Drawing is no longer among the moves, so a turn has one draw and the hand grows to fourteen
    // cards at most.
    await({{"gm.cardiscard", &DemoTable::onDiscard}, {"gm.dropme", &DemoTable::onDrop}});
    if (_isLastTurn) {
        _hand.push_back(_cardToDraw);
        tell("NewCardReceived", {{"CardPicked", toWire(_cardToDraw)}});
        tell("sortbysequence");
        // Added to the moves above, so in this turn the player may also discard or drop.
        _awaited.insert({{"gm.demosort", &DemoTable::onSortedForShow}, {"gm.initshow", &DemoTable::onShow}});
    } else {
        _hand.push_back(Card::parse(CARD_TO_TAKE));
        tell("PlayerPickedCard", {{"PickedFrom", Round::FROM_OPEN_PILE},
                                  {"WhoPicked", _company.playerAt(PLAYER_SEAT)},
                                  {"LastCardOnDiscard", toWire(Card::parse(FIRST_OPEN_CARD))}});
        tell("demodiscardcard");
    }
}

void DemoTable::onDiscard(const TypedObject& values)
{
    const Card card = Card::fromWire(values.getObject("Card"));
    // A card that is not in the hand changes nothing, and the discard is still awaited.
    if (!removeCard(_hand, card))
        return;
    // A player who discards instead of declaring draws the same card again.
    if (std::exchange(_isLastTurn, true))
        _cardToDraw = card;
    tell("TurnOver", {{"WasTurnMissed", false}, {"DiscardedCard", toWire(card)}, {"WhoseTurn", BOT_SEAT}});
    announceBotTurn();
}

void DemoTable::onSortedForShow(const TypedObject&)
{
    // Only the sorting is used up; the show, the discard and the drop stay possible.
    _awaited.erase("gm.demosort");
    tell("demodeclaregame");
}

void DemoTable::onShow(const TypedObject&)
{
    tell("ShowInitiated", {{"SeatNo", PLAYER_SEAT}});
    await({{"gm.declare", &DemoTable::onDeclare}});
}

void DemoTable::onDeclare(const TypedObject& values)
{
    const Groups groups = groupsFromWire(values.getArray("Slots"));
    // The groups and the card laid aside must together be the fourteen cards of the hand, in
    // whatever order. Otherwise nothing is sent and a new declaration is awaited.
    const Cards cards = flatten({flatten(groups), {Card::fromWire(values.getObject("Card"))}});
    // The card follows at once: at any further news of the show the client would ask for the discard again.
    if (std::ranges::is_permutation(cards, _hand))
        showScoreCard(groups);
}

void DemoTable::onDrop(const TypedObject&)
{
    tell("PlayerDropped", {{"SeatNo", PLAYER_SEAT}});
    showScoreCard({});
}

/// No groups mean that the player has dropped out.
void DemoTable::showScoreCard(const Groups& playerGroups)
{
    await({});
    // A declaration that got here has groups: one card at most lies outside them, and fourteen had
    // to match.
    const bool hasWon = !playerGroups.empty();
    const Groups botGroups = parseGroups(BOT_HAND);
    const HandResult player{hasWon ? 0 : LATER_DROP_PENALTY, playerGroups};
    const HandResult bot{hasWon ? Rules(Card::parse(JOKER)).penalty(botGroups) : 0, botGroups};
    if (hasWon) {
        // Other games may have used up the bot's chips since it was hired. With 100 left it gets 8
        // * 250, and has 1850 after paying.
        _bots.provide(_company.playerAt(BOT_SEAT), PRIZE);
        _server.players().addChips(_company.playerAt(BOT_SEAT), -PRIZE);
        _server.players().addChips(_company.playerAt(PLAYER_SEAT), PRIZE);
    }
    const ScoreCard card{.rows = {scoreRow(PLAYER_SEAT, player, player.penalty, hasWon, 0, hasWon ? PRIZE : 0),
                                  scoreRow(BOT_SEAT, bot, bot.penalty, !hasWon, 0, 0)},
                         .winner = hasWon ? PLAYER_SEAT : BOT_SEAT};
    tell("ShowScoreCard", card.toWire());
    _server.service<ProgressService>().sendData(_company.playerAt(PLAYER_SEAT));
}

} // namespace kardelo::server
