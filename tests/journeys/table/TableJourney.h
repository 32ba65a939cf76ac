#pragma once

#include "client/rummy/coreextensions/rummygame/view/KardeloCardView.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/ui/screens/game/GameScreen.h"
#include "client/rummy/ui/screens/game/PlayerSeat.h"
#include "client/rummy/ui/screens/game/Table.h"
#include "client/rummy/ui/screens/game/rummygame/Deck.h"
#include "support/Journey.h"

namespace kardelo {

class SmartPhoneHandCardsController;

using server::BotStyle;
using server::DealPlan;
using server::RoomKind;
using server::TablePlan;

/// A journey to an arranged table, where every move is made by taps and drags. Cards are named as in "AH 10S QD".
///
///     startToLobby();
///     sitDownToPlay({.size = 3, .bots = BotStyle::NeverWins, .deals = {winningDeal()}});
///     drawFromClosedDeck();
///     makeShow("QC");
///     awaitScoreCard();
///
/// Whatever waits throws when it waits in vain, which ends the test.
class TableJourney : public Journey {
public:
    /// The finder's choices of length.
    enum Length { SINGLE_ROUND, POOL_101, POOL_201 };

    static constexpr auto WINNING_HAND = "2H 3H 4H 5H 9S 10S JS 6D 7D 8D AC 2C 3C";
    static constexpr auto LOSING_HAND = "7H 8H 9H 2S 2D 4C 4S 6S 3D AS 6C 10D QH";

    using Journey::Journey;

    /// That seat begins, with `WINNING_HAND`. Kings are wild, the open card is JD, and the deck begins with QC.
    static DealPlan winningDeal(int seat = 0);
    /// The same with `LOSING_HAND`.
    static DealPlan losingDeal(int seat = 0);

    /// From the lobby through the finder to the table. In a quick room the player is seated, in any other watching.
    void enterTable(const TablePlan& plan, Length length = SINGLE_ROUND);
    /// Enters, takes the plan's `playerSeat`, and waits for the deal.
    void sitDownToPlay(const TablePlan& plan, Length length = SINGLE_ROUND);

    void await(const QString& what, const std::function<bool()>& condition, Milliseconds limit = 60'000);
    void awaitDeal();
    void awaitMyTurn();
    void awaitScoreCard();
    void awaitLobby();
    /// Waits for a general popup of that kind; `confirm` then taps its OK.
    void awaitMessage(int kind);
    void confirm(int kind);

    /// Both return the card that was drawn.
    QString drawFromClosedDeck();
    QString drawFromOpenPile();
    void sortBySequence() { tap(table()->btnSeqSort); }
    void sortBySet() { tap(table()->btnSetSort); }
    void dragCard(const QString& name, QPointF to);
    /// Drags the card onto the open pile.
    void discard(const QString& name);
    /// Waits for the turn, draws from the closed deck and throws that card away.
    void playTurn();
    void drop();
    /// After the draw: sorts, taps Show, confirms, and drags the spare card to the slot.
    void makeShow(const QString& spareCard);
    /// Waits for the Submit button, and taps it.
    void submitHand();
    void quitTable();

    /// Empty in the lobby.
    static Ref<GameScreen> screen();
    static Ref<Table> table() { return screen()->table(); }
    static Ref<PlayerSeat> seat(int number) { return screen()->seats().at(number); }
    static Ref<RummyGameController> controller();
    static Ref<SmartPhoneHandCardsController> hand();
    /// From left to right.
    static QStringList handCards();
    /// The last of that name in the hand.
    static Ref<KardeloCardView> card(const QString& name);
    static QString nameOf(const Ref<CardModel>& card);
    /// A point on the part of a card that no neighbour covers.
    static QPointF gripOf(const Ref<CardView>& card) { return card->localToGlobal({30, 50}); }
    static QString openCard() { return nameOf(table()->openDeck->card()->model()); }
    static QString callOut();
    /// All that the game log holds, a row to a line.
    static QString logText();
    static bool isInLobby();
};

/// A table journey in both languages and at both sizes; declare it with `KARDELO_ON_EVERY_SCREEN`.
class EveryScreenTableJourney : public TableJourney, public testing::WithParamInterface<Journey::Setup> {};

/// For a journey whose pictures matter only for their texts: once in each language.
#define KARDELO_IN_BOTH_LANGUAGES(Suite)                                                                               \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Journey::Setup{}, Journey::Setup{.language = "hn"}),             \
                             EveryScreenJourney::nameOf)

} // namespace kardelo
