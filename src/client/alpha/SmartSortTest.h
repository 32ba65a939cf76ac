#pragma once

#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

class MeldAreaController;

/// A developer's screen for trying the automatic sorts on any hand. The setting "debug/sortScreen" opens it.
class SmartSortTest : public KardeloSprite {
public:
    static constexpr double WIDTH = 760;

    /// Deals the hand and adds the controls. The art of the cards has to be loaded by then.
    void init();

    void setSort();
    void seqSort();
    void newSort();

    const Ref<MeldAreaController>& hand() const { return _hand; }

private:
    void dealHand();
    void addButtons();
    void clearCards();

    Ref<Sprite> _container = make<Sprite>();
    Ref<MeldAreaController> _hand;
};

} // namespace kardelo
