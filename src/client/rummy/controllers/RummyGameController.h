#pragma once

#include "client/common/interfaces/ITimerListener.h"
#include "client/rummy/core/model/CardData.h"
#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <optional>

namespace kardelo {

class CountDownScreen;
class Deck;
class DiscardAreaDisplay;
class DisplayObject;
class GameScreen;
class GeneralPopup;
class KardeloCardModel;
class KardeloCardView;
class PlayerSeat;
class RummyGameEvent;
class RummyGameView;
class SmartPhoneHandCardsController;
class Table;
struct DiscardOffer;

/// The local player's moves: drawing, discarding, sorting, and the show that ends a round.
///
/// The server decides everything. This sends each move and shows its effect at once.
class RummyGameController : public EventDispatcher, public ITimerListener {
public:
    using Card = Ref<KardeloCardModel>;
    using Hand = Ref<SmartPhoneHandCardsController>;

    static constexpr int CARDS_IN_HAND = 13;
    static constexpr int CARDS_AFTER_DRAW = CARDS_IN_HAND + 1;
    /// The two cards that the demo game has the player give up.
    static constexpr auto DEMO_FIRST_DISCARD = "J_Diamond";
    static constexpr auto DEMO_LAST_DISCARD = "8_Club";

    explicit RummyGameController(const WeakRef<RummyGameView>& view);

    // The round and its turns: RummyGameController.cpp

    void init(const Hand& hand);
    const Hand& meldAreaController() const { return _meldAreaController; }
    void setMeldAreaController(const Hand& hand) { _meldAreaController = hand; }

    bool isMyTurn() const { return _isMyTurn; }
    /// Also switches the decks and the Drop button.
    void setIsMyTurn(bool isMyTurn);

    void startGame(int turnSeat, const Card& openCard, const Card& jokerCard, const std::vector<Card>& cards,
                   int round);
    void updateOpenDeck(const Card& card);
    /// Anybody's turn is over. A drawn card that the player still holds is taken back.
    void endTurn(bool wasTurnMissed, const Card& discard, int nextSeat);

    void cleanUpForScoreCard();
    void cleanupForNextRound();
    void cleanUp();

    // Drawing and discarding: RummyGameControllerMoves.cpp

    /// The card that was drawn from the closed deck has arrived.
    void pickCard(const Card& card);
    /// A refused draw changes nothing: the end of the turn puts things right.
    void handlePickError() {}

    // The show: RummyGameControllerShow.cpp

    /// Another player's show was valid, so the hand has to be submitted.
    void askToDeclare(const QString& winnerName);
    /// The time for submitting is over. Does nothing during the player's own show.
    void forceSubmit();
    void timerListener(Milliseconds time) override;

private:
    enum ShowFlowState { SHOW_NOT_INITIALIZED = 0, SHOW_WAITING_TO_DISCARD = 2, SHOW_DISCARDED, SHOW_DECLARED };

    /// A card that has left the hand, and the card that was drawn before it, if that had arrived.
    struct Discard {
        Ref<KardeloCardView> card;
        Ref<KardeloCardView> drawn;
    };

    Ref<GameScreen> screen() const;
    Ref<Table> table() const;
    Ref<PlayerSeat> mySeat() const;
    std::array<Ref<Deck>, 2> decks() const;
    void callOut(const QString& key) const;
    void setDecksEnabled(bool enabled) const;
    /// Undoes a discard, and the show that it was for, which reached the server after the turn's time was up.
    void undoLateDiscard(const Discard& late);
    void takeBackDrawnCard();
    void sortBtnClickListener(const RummyGameEvent& event);
    void hideDemoSortPrompt() const;

    void deckCardClickListener(const RummyGameEvent& event);
    void deckUnderlayClickListener() const;
    /// The key of the reason why no card may be drawn now, if there is one.
    std::optional<QString> drawRefusal() const;
    void drawFromOpenDeck();
    void drawFromClosedDeck() const;
    void hideDemoDrawPrompt() const;
    static Ref<KardeloCardView> newViewOf(const Card& card);
    bool waitingToDiscard() const;
    void setWaitingToDiscard(bool waiting);
    void discardCardDropListener(const RummyGameEvent& event);
    void cardDoubleClickListener(const RummyGameEvent& event);
    bool isOnTarget(const DiscardOffer& offer) const;
    void discard(const Ref<KardeloCardView>& cardView, bool isForced = false);

    bool canDeclare() const;
    void cardsUpdateListener() const;
    void declareBtnClickListener();
    void closeShowConfirmation();
    void onShowInit();
    void discardIntoSlot(const Card& card, bool isForced);
    void doDiscardSlotGlow(Callback<> continuation, int phase = 0);
    /// Empty without a slot, and once its count-down has run out.
    Ref<DisplayObject> slotTarget() const;
    void declareShow(bool isForced = false);
    void submitBtnClickListener() { submitCards(); }
    void submitCards(bool isForced = false);
    void stopShowTimer();
    void removeDiscardArea();
    /// Takes down all that a show has put up, and ends whatever of it is still running.
    void abandonShow();

    WeakRef<RummyGameView> _view;
    Hand _meldAreaController;
    bool _isMyTurn = false;
    bool _pickedForTheRound = false;
    /// The card of this turn's draw, until a card is discarded or this one is taken back.
    Ref<KardeloCardView> _lastPickedCard;
    /// Kept until the end of the turn says whether it came in time.
    std::optional<Discard> _unconfirmedDiscard;

    ShowFlowState _showFlowState = SHOW_NOT_INITIALIZED;
    Ref<GeneralPopup> showConfirmation;
    Ref<DiscardAreaDisplay> _discardArea;
    Ref<KardeloCardView> _discardingCardToShow;
    std::optional<Milliseconds> _declareInitTime;
    /// Owns the callbacks of the slot's glow, so that dropping it cancels them.
    std::unique_ptr<Object> _glow;
    Ref<CountDownScreen> _nonModalMsgBox;
};

} // namespace kardelo
