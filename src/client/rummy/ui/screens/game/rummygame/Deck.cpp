/*
 * Puts a card view above an invisible layer of the same size and turns taps on either into
 * separate events. Whoever listens can therefore tell a usable card from an empty or disabled
 * place. The same card view is reused for the life of the deck, and cleanUp takes the listeners
 * off before the children.
 */
#include "client/rummy/ui/screens/game/rummygame/Deck.h"

#include "client/rummy/coreextensions/rummygame/model/KardeloCardModel.h"
#include "client/rummy/coreextensions/rummygame/view/KardeloCardView.h"
#include "client/rummy/events/RummyGameEvent.h"
#include "client/rummy/utils/RummyUtilities.h"
#include "runtime/display/Display.h"

namespace kardelo {

Deck::Deck(const Ref<Sprite>& art)
    : Asset(art), _underLay(addChild(make<Sprite>())), _card(addChild(RummyUtilities::getCard()))
{
    _card->setOpen(false);
    _card->setJokerHighlightEnabled(false);
    _card->setButtonMode(true);
    // The fill has an alpha of 0, so its colour is not seen; it gives the layer an area that can
    // be tapped.
    _underLay->graphics().beginFill(0x0000FF, 0).drawRect(0, 0, _card->width(), _card->height()).endFill();

    _card->addEventListener(PointerEvent::TAP, this,
                            [this] { dispatchEvent(RummyGameEvent(RummyGameEvent::DECK_CARD_CLICK)); });
    _underLay->addEventListener(PointerEvent::TAP, this,
                                [this] { dispatchEvent(RummyGameEvent(RummyGameEvent::DECK_UNDERLAY_CLICK)); });
}

void Deck::setCardEnabled(bool enabled)
{
    _card->setInputEnabled(enabled);
}

void Deck::updateCard(const Ref<KardeloCardModel>& card)
{
    if (!card || !card->isValid())
        return;
    _card->init(card);
    _card->setVisible(true);
}

void Deck::resetCard()
{
    // The view is hidden but stays a child, so updateCard can bring it back.
    _card->setVisible(false);
    _card->setOpen(false);
}

void Deck::cleanUp()
{
    _card->removeEventListeners(this);
    _underLay->removeEventListeners(this);
    _card->cleanUp();
    removeChildren();
}

} // namespace kardelo
