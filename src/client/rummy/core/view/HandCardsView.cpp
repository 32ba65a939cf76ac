/*
 * Routes the events of a hand's cards and of its floating group to the hand's controller. The
 * constructor registers one listener for each type of event on the view itself, and each stops its
 * event there before passing it on. The decisions are left to the controller.
 */
#include "client/rummy/core/view/HandCardsView.h"

#include "client/rummy/core/controller/HandCardsController.h"
#include "client/rummy/core/events/CardCoreEvent.h"
#include "client/rummy/core/events/FloatingGroupEvent.h"
#include "client/rummy/core/view/CardListening.h"
#include "runtime/display/Stage.h"

namespace kardelo {

HandCardsView::HandCardsView(const Ref<HandCardsController>& controller) : BaseView(controller)
{
    using Card = const Ref<CardView>&;
    const auto on = [this](const char* type, auto handler) { interceptEvent(*this, type, handler); };

    on(CardCoreEvent::CARD_SELECTED, [this](Card card) { hand()->updatedSelectedCards(card); });
    on(CardCoreEvent::CARD_DOUBLE_CLICK, [this](Card card) { hand()->cardDoubleClicked(card); });
    // This goes through a virtual method, so a derived view can change what dragging a selected
    // card does.
    on(CardCoreEvent::CARD_MOVED, [this](Card card) { onCardMoved(card); });
    on(CardCoreEvent::CARD_DISCARD_SELECTED_CARDS_N_MOVE, [this](Card card) { hand()->discardSelectionNMove(card); });
    on(CardCoreEvent::GROUP_CARDS, [this](Card card) { hand()->groupCards(card); });
    on(CardCoreEvent::DISCARD_THIS_CARD, [this](Card card) { hand()->discardThisCard(card, false); });
    on(FloatingGroupEvent::GROUP_MOVING, [this] { hand()->floaterGroupMoving(); });
    on(FloatingGroupEvent::GROUP_DROPPED, [this] { hand()->floaterGroupDropped(); });
}

void HandCardsView::centerStage()
{
    // Off the stage there is no width to centre in, so the view stays put, but the controller is
    // still told.
    if (stage())
        setX((stage()->stageWidth() - width()) / 2);
    hand()->onCenterStage();
}

Ref<HandCardsController> HandCardsView::hand() const
{
    return getController().cast<HandCardsController>();
}

void HandCardsView::onCardMoved(const Ref<CardView>& card)
{
    hand()->startCardMove(card);
}

void HandCardsView::onAddedToStage()
{
    constexpr double STRIP_HEIGHT = 10;
    // The width is taken before drawing, so the strip itself has no part in it.
    const double stripWidth = width();
    graphics().beginFill(0xFF0000, 0.1).drawRect(0, 0, stripWidth, STRIP_HEIGHT).endFill();
}

} // namespace kardelo
