/*
 * Ties the rummy card's controller to its own type of view.
 */
#pragma once

#include "client/rummy/core/controller/CardController.h"
#include "client/rummy/coreextensions/rummygame/view/KardeloCardView.h"

namespace kardelo {

/// A card of the rummy game.
class KardeloCardController : public CardController {
public:
    using CardController::CardController;

    // Hides the base method to give the narrower type. A view set from outside must therefore be a
    // `KardeloCardView` too.
    Ref<KardeloCardView> getView() { return BaseController::getView().cast<KardeloCardView>(); }

protected:
    Ref<CardView> createView() override { return make<KardeloCardView>(this); }
};

} // namespace kardelo
