/*
 * Ties the hand, the joker and the two decks to a RummyGameController and leads them through the
 * rounds. init must come first, since every later step uses what it stores. A round then starts
 * either as a deal for a player or as a view for a watcher, and both fill the joker and the open
 * deck. The watcher's start also brings the open deck and a notice into this layer, and the
 * player's start undoes that.
 */
#include "client/rummy/ui/screens/game/rummygame/RummyGameView.h"

#include "client/Global.h"
#include "client/common/utils/Guarded.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/controllers/RummyGameController.h"
#include "client/rummy/coreextensions/rummygame/controller/RummyHandCardsController.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/platform/PlatformDetails.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/screens/game/GameScreen.h"
#include "client/rummy/ui/screens/game/rummygame/Deck.h"
#include "client/rummy/ui/screens/game/rummygame/Joker.h"
#include "client/rummy/ui/screens/game/rummygame/MeldArea.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr QPointF SPECTATOR_MSG_PLACE(188, 308);

} // namespace

RummyGameView::RummyGameView(const WeakRef<GameScreen>& screen) : _screen(screen) {}

void RummyGameView::init(const Ref<Joker>& joker, const Ref<MeldArea>& meldArea, const Ref<OpenDeck>& openDeck,
                         const Ref<ClosedDeck>& closedDeck)
{
    _joker = joker;
    _meldArea = meldArea;
    _openDeck = openDeck;
    _closedDeck = closedDeck;
    // The controller is given this view, so the parts are stored before it is made and its init
    // can already reach them through the getters.
    _controller = make<RummyGameController>(this);
    _controller->init(meldArea->controller());
    buildSpectatorMsg();
}

void RummyGameView::buildSpectatorMsg()
{
    _spectatorMsg = RummyEmbeddedAssets::Table_SpectatorMsg->create<Sprite>();

    // On a screen of another shape the notice stays in the middle.
    const auto platform = PlatformDetails::getInstance();
    // Only the distance from the middle is scaled. If the design were 1000 wide, x would lie 312
    // left of the middle; on a screen of 1800 at scale 1.5 that becomes 900 - 468 = 432.
    const double fromMiddle = SPECTATOR_MSG_PLACE.x() - PlatformDetails::DESIGN_WIDTH / 2;
    _spectatorMsg->scaleBy(platform->minimumScale());
    _spectatorMsg->setPosition(platform->screenWidth() / 2 + fromMiddle * platform->minimumScale(),
                               SPECTATOR_MSG_PLACE.y() * platform->heightScale());

    const QString name = Global::player()->FacebookName();
    const QString text = LocaleManager::getInstance()->getComposedString("messages.TABLE_SPECTATOR_MSG", name);
    // The span tells where the player's name stands in the composed text, whose word order depends
    // on the language.
    showText(_spectatorMsg->child<TextField>("txt"), text, NameSpan::of(name, text));
}

int RummyGameView::startGame(int turnSeat, const Card& openCard, const Card& jokerCard, const std::vector<Card>& cards,
                             int round)
{
    setEnabled(true);
    // A player who watched first has the pile in this layer, where it would hide a card that is dragged onto it.
    if (contains(_openDeck))
        _closedDeck->parent()->addChild(_openDeck);

    // All cards are laid out even if there are too many; the excess is only reported to the
    // caller.
    const int excess = _meldArea->init(cards, RummyGameController::CARDS_AFTER_DRAW);
    _joker->init(jokerCard);
    // The joker is set on the class and not on one controller, so it has to be set anew for each
    // deal.
    RummyHandCardsController::setJoker(jokerCard);
    _openDeck->updateCard(openCard);
    _controller->startGame(turnSeat, openCard, jokerCard, cards, round);
    // For a player who did not watch before, the notice has no parent.
    _spectatorMsg->removeFromParent();
    return excess;
}

void RummyGameView::startGameForSpectator(const Card& jokerCard, const Card& openCard, int /*turnSeat*/,
                                          int /*turnTime*/, int /*round*/)
{
    setEnabled(true);
    // Adding the deck here takes it out of its holder on the table. The notice is added after it
    // and so lies above it.
    addChild(_openDeck);
    addChild(_spectatorMsg);
    _joker->init(jokerCard);
    // Without a valid open card the deck is left as it was.
    _openDeck->updateCard(openCard);
}

void RummyGameView::pickCard(const Card& card)
{
    _controller->pickCard(card);
}

void RummyGameView::updateOpenDeck(const Card& card)
{
    _controller->updateOpenDeck(card);
}

void RummyGameView::addDiscardArea(const Ref<DisplayObject>& slot)
{
    guarded("RummyGameView.addDiscardArea", [&] {
        // The slot takes the hand's index and moves the hand up by one: with the hand at 4, the
        // slot gets 4 and the hand 5. A hand that is in no holder gets no slot.
        if (const auto holder = _meldArea->parent())
            holder->addChildAt(slot, holder->getChildIndex(_meldArea));
    });
}

void RummyGameView::cleanupForNextRound()
{
    setEnabled(false);
    _controller->cleanupForNextRound();
    // The notice is only detached, so the next watched round can show it again.
    _spectatorMsg->removeFromParent();
}

void RummyGameView::cleanUp()
{
    _controller->cleanUp();
    _meldArea->cleanUp();
    _joker->cleanUp();
    _openDeck->cleanUp();
    _closedDeck->cleanUp();
    // The field stays empty from here on, until init builds a new notice.
    if (const auto notice = std::exchange(_spectatorMsg, nullptr))
        notice->removeFromParent();
}

} // namespace kardelo
