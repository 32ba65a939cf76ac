/*
 * Keeps a group's level and its cards' joker marks up to date as cards come and go. Each change
 * runs in the base class first. Appending within a rummy hand, and removing, then clear the
 * model's signature and run the group's sorter, while an inserted card relies on the signature it
 * changes to have the group judged at the next layout.
 */
#include "client/rummy/coreextensions/rummygame/controller/RummyLogicalGroupController.h"

#include "client/rummy/core/sorter/groupsorter/GroupSorter.h"
#include "client/rummy/coreextensions/rummygame/controller/RummyHandCardsController.h"

namespace kardelo {

RummyLogicalGroupController::RummyLogicalGroupController(const Ref<BaseModel>& model)
    : LogicalGroupController(model), _groupSorter(make<GroupSorter>(this))
{
}

void RummyLogicalGroupController::setDirty()
{
    // A card that is lifted and dropped back leaves the signature as it was, but not the level.
    if (const auto model = _model.as<RummyLogicalGroupModel>())
        model->forgetSignature();
    _groupSorter->groupDirtyListener();
}

void RummyLogicalGroupController::updateHighlight(const std::function<void(RummyLogicalGroupController&)>& draw)
{
    if (isMeld())
        draw(*this);
}

void RummyLogicalGroupController::appendChild(const Ref<BaseController>& card)
{
    LogicalGroupController::appendChild(card);
    // A group that is not yet in a rummy hand has no joker mark to pass on, so filling it does not
    // run the sorter.
    if (applyJokerMark(card))
        setDirty();
}

void RummyLogicalGroupController::insertChild(const Ref<BaseController>& card, int index)
{
    LogicalGroupController::insertChild(card, index);
    applyJokerMark(card);
}

void RummyLogicalGroupController::removeChild(const Ref<BaseController>& card)
{
    LogicalGroupController::removeChild(card);
    setDirty();
}

Ref<CardModel> RummyLogicalGroupController::createCardModel(const CardData& seed) const
{
    // The rank goes first here, the other way round from `CardData`, which takes the suit first.
    return make<KardeloCardModel>(rankOf(seed), suitOf(seed));
}

bool RummyLogicalGroupController::applyJokerMark(const Ref<BaseController>& card) const
{
    const auto hand = getParentController().as<RummyHandCardsController>();
    if (hand)
        card.cast<CardController>()->getView()->setJokerHighlightEnabled(hand->highlightsEnabled());
    return bool(hand);
}

} // namespace kardelo
