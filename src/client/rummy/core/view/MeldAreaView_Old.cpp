/*
 * Passes taps, drags and the movements of the floating group on to the controller of a meld area.
 * Each listener stops its event at this view. A two-finger tap has no listener here, so its event
 * bubbles on to the parents.
 */
#include "client/rummy/core/view/MeldAreaView_Old.h"

#include "client/rummy/core/controller/MeldAreaController_Old.h"
#include "client/rummy/core/events/CardCoreEvent.h"
#include "client/rummy/core/events/FloatingGroupEvent.h"
#include "client/rummy/core/view/CardListening.h"

namespace kardelo {

MeldAreaView_Old::MeldAreaView_Old(const Ref<MeldAreaController_Old>& controller) : BaseView(controller)
{
    using Card = const Ref<CardView>&;
    const auto on = [this](const char* type, auto handler) { interceptEvent(*this, type, handler); };

    on(CardCoreEvent::CARD_SELECTED, [this](Card card) { area()->updatedSelectedCards(card); });
    on(CardCoreEvent::CARD_MOVED, [this](Card card) { area()->startCardMove(card); });
    on(CardCoreEvent::CARD_DISCARD_SELECTED_CARDS_N_MOVE, [this](Card card) { area()->discardSelectionNMove(card); });
    on(FloatingGroupEvent::GROUP_MOVING, [this] { area()->floaterGroupMoving(); });
    on(FloatingGroupEvent::GROUP_DROPPED, [this] { area()->floaterGroupDropped(); });
}

Ref<MeldAreaController_Old> MeldAreaView_Old::area() const
{
    // Looked up anew for each event, because the base class holds the controller only weakly.
    return getController().cast<MeldAreaController_Old>();
}

} // namespace kardelo
