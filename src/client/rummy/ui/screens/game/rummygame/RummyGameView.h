#pragma once

#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

class ClosedDeck;
class GameScreen;
class Joker;
class KardeloCardModel;
class MeldArea;
class OpenDeck;
class RummyGameController;

/// What the local player plays with: the hand, the joker and the two decks. They stay in the table's own holders; the
/// view's layer holds only what a watcher sees.
class RummyGameView : public KardeloSprite {
public:
    using Card = Ref<KardeloCardModel>;

    explicit RummyGameView(const WeakRef<GameScreen>& screen);

    void init(const Ref<Joker>& joker, const Ref<MeldArea>& meldArea, const Ref<OpenDeck>& openDeck,
              const Ref<ClosedDeck>& closedDeck);

    /// The deal. Returns how many cards there are beyond a full hand.
    int startGame(int turnSeat, const Card& openCard, const Card& jokerCard, const std::vector<Card>& cards, int round);
    /// A watcher joins a running game. There may be no open card.
    void startGameForSpectator(const Card& jokerCard, const Card& openCard, int turnSeat, int turnTime, int round);
    /// The card that was drawn from the closed deck has arrived.
    void pickCard(const Card& card);
    void updateOpenDeck(const Card& card);
    /// Puts the slot of the player's own show just below the hand.
    void addDiscardArea(const Ref<DisplayObject>& slot);

    // The screen does all the visible work of these moments.
    void showGameElements() {}
    void deckCompleted() {}
    void shuffleDeck() {}

    void resetCards() { setEnabled(false); }
    void cleanupForSpectator() { resetCards(); }
    void cleanupForNextRound();
    void cleanUp() override;

    const WeakRef<GameScreen>& screen() const { return _screen; }
    const Ref<RummyGameController>& controller() const { return _controller; }
    const Ref<MeldArea>& meldArea() const { return _meldArea; }
    const Ref<Joker>& joker() const { return _joker; }
    const Ref<OpenDeck>& openDeck() const { return _openDeck; }
    const Ref<ClosedDeck>& closedDeck() const { return _closedDeck; }

private:
    void buildSpectatorMsg();

    WeakRef<GameScreen> _screen;
    Ref<RummyGameController> _controller;
    Ref<MeldArea> _meldArea;
    Ref<Joker> _joker;
    Ref<OpenDeck> _openDeck;
    Ref<ClosedDeck> _closedDeck;
    Ref<Sprite> _spectatorMsg;
};

} // namespace kardelo
