#include "client/rummy/ui/screens/game/rummygame/Joker.h"

#include "client/rummy/coreextensions/rummygame/model/KardeloCardModel.h"
#include "client/rummy/coreextensions/rummygame/view/KardeloCardView.h"
#include "client/rummy/utils/RummyUtilities.h"

namespace kardelo {

Joker::Joker(double angle) : _card(addChild(RummyUtilities::getCard()))
{
    _card->setJokerHighlightEnabled(false);
    _card->setRotation(angle);
    // Until the deal there is no joker to show.
    _card->setOpen(false);
}

void Joker::init(const Ref<KardeloCardModel>& card)
{
    _card->init(card);
}

} // namespace kardelo
