#pragma once

#include "client/rummy/core/view/BaseView.h"

namespace kardelo {

class CardView;
class HandCardsController;

/// Holds every card of a hand, and passes what happens to them on to the hand's controller.
class HandCardsView : public BaseView {
public:
    explicit HandCardsView(const Ref<HandCardsController>& controller);

    /// Centres the hand on the stage.
    virtual void centerStage();

protected:
    Ref<HandCardsController> hand() const;
    /// What a press on a selected card does.
    virtual void onCardMoved(const Ref<CardView>& card);

    // Listeners for a derived view to register: one that keeps a finish to the hand, and one that shows its extent.
    void onFinishThisCard(const Event& event) { event.stopImmediatePropagation(); }
    void onAddedToStage();
};

} // namespace kardelo
