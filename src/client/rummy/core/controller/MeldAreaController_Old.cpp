/*
 * Runs a one-row meld area in which selected cards are lifted into a floating group, moved, and
 * dropped into a group or returned. `startCardMove` has to come first, then `floaterGroupMoving`
 * records the gap in the model, and `floaterGroupDropped` reads that gap together with the result
 * of the drop search. Placing and returning both end by tidying the row and gathering single cards
 * into the last group.
 */
#include "client/rummy/core/controller/MeldAreaController_Old.h"

#include "client/rummy/core/controller/ControllerFactory.h"
#include "client/rummy/core/view/MeldAreaView_Old.h"
#include "runtime/display/Stage.h"

namespace kardelo {

using Extreme = DropSearch::Extreme;

void MeldAreaController_Old::initChildren()
{
    // The view comes first because `appendChild` hands it on to the groups.
    setView(make<MeldAreaView_Old>(this));
    _floatingGrpController = ControllerFactory::createController<FloatingGroupController>(make<FloatingGroupModel>());
    _floatingGrpController->initialize();
    appendControllersOfModel();
}

void MeldAreaController_Old::appendChild(const Ref<BaseController>& group)
{
    group->setView(getView());
    ContainerController::appendChild(group);
    rePositionAllGroups();
}

void MeldAreaController_Old::insertChild(const Ref<BaseController>& group, int index)
{
    group->setView(getView());
    ContainerController::insertChild(group, index);
    rePositionAllGroups();
}

void MeldAreaController_Old::removeChild(const Ref<BaseController>& group)
{
    if (group.cast<ContainerController>()->getNumChildren() == 0)
        ContainerController::removeChild(group);
}

Ref<LogicalGroupController> MeldAreaController_Old::insertNewGroup(int index)
{
    const auto group = ControllerFactory::createController<LogicalGroupController>(make<GroupModel>());
    insertChild(group, index);
    return group;
}

void MeldAreaController_Old::rePositionAllGroups(int gapGroup, int gapPosition, int gapWidth)
{
    int x = 0;
    for (const auto& group : groups()) {
        // No group in the area has position -1, so the default arguments open no gap. The gap is
        // stored only when its group is met; clearing it is left to the callers.
        if (getChildPos(group) == gapGroup) {
            group->rePositionCards(x, gapPosition, gapWidth);
            model()->gapGrpNumber = gapGroup;
            model()->gapPosition = gapPosition;
            x += gapWidth;
        } else {
            group->rePositionCards(x);
        }
        x += group->getNumChildren() * CARD_STEP + _dropSearch.metrics().gapInGroups;
    }
}

void MeldAreaController_Old::updatedSelectedCards(const Ref<CardView>& card)
{
    std::erase(_selectedCards, card);
    if (card->cardSelected())
        _selectedCards.push_back(card);
}

void MeldAreaController_Old::clearSelectedCards()
{
    for (const auto& card : std::exchange(_selectedCards, {}))
        card->setCardSelected(false);
}

void MeldAreaController_Old::discardSelectionNMove(const Ref<CardView>& card)
{
    // An empty selection makes `startCardMove` lift just this card.
    clearSelectedCards();
    startCardMove(card);
}

void MeldAreaController_Old::startCardMove(const Ref<CardView>& card)
{
    const auto view = getView();
    const auto floater = view->addChild(_floatingGrpController->getView());
    // Depth and touch point are read while the card is still in its old place; lifting it may
    // change both.
    const int depth = view->getChildIndex(card);
    const int touchX = int(card->mouseX());

    if (_selectedCards.empty())
        _selectedCards.push_back(card);
    for (const auto& selected : _selectedCards)
        _floatingGrpController->moveChild(selected->getController(), _floatingGrpController->getNumChildren());

    view->setChildIndex(floater, std::min(depth, view->numChildren() - 1));
    _floatingGrpController->startCardMove(card, touchX);
    _dropSearch.restart(*floater);
    // Forgets the gap of the last drag, so a drop before any move cannot land there.
    model()->gapGrpNumber = model()->gapPosition = -1;
}

void MeldAreaController_Old::floaterGroupMoving()
{
    std::vector<Ref<CardView>> cards;
    for (const auto& group : groups())
        std::ranges::transform(group->cards(), std::back_inserter(cards), &CardController::getView);

    const auto view = getView();
    const auto floater = _floatingGrpController->getView();
    view->setChildIndex(floater, view->numChildren() - 1);
    _dropSearch.search(*floater, cards, {.end = int(cards.size())});

    if (const auto hit = _dropSearch.hitObject()) {
        const auto group = hit->getController()->getParentController();
        // The gap opens before the hit card and is as wide as the load: three floating cards at a
        // step of 20 give 60.
        rePositionAllGroups(getChildPos(group), group->getChildPos(hit->getController()),
                            _floatingGrpController->getNumChildren() * CARD_STEP);
        view->setChildIndex(floater, view->getChildIndex(hit));
    } else {
        rePositionAllGroups();
        model()->gapGrpNumber = model()->gapPosition = -1;
    }
}

void MeldAreaController_Old::floaterGroupDropped()
{
    auto extreme = _dropSearch.extremePosition();
    // A single card does not start a new group at the left end. It goes into the gap if there is
    // one, else back to its origin.
    if (extreme == Extreme::LEFT_MOST && _floatingGrpController->getNumChildren() == 1)
        extreme = Extreme::NONE;

    try {
        if (extreme != Extreme::NONE || model()->gapGrpNumber != -1)
            placeCard(extreme);
        else
            resetCard();
    } catch (const Error&) {
        // A refused new group throws before `takeCards`, so the floater still holds the cards and
        // they can be returned. If they had already been taken there is nothing to put back. The
        // error goes on to the caller either way.
        if (_floatingGrpController->getNumChildren() > 0)
            resetCard();
        throw;
    }
}

void MeldAreaController_Old::placeCard(Extreme extreme)
{
    Ref<LogicalGroupController> group;
    int index = 0;
    const auto atEndOf = [&](const Ref<LogicalGroupController>& target) {
        group = target;
        index = target->getNumChildren();
    };

    if (extreme == Extreme::LAST_CARD) {
        atEndOf(groups().back());
    } else if (extreme != Extreme::NONE) {
        group = insertNewGroup(extreme == Extreme::LEFT_MOST ? 0 : getNumChildren());
    } else {
        group = groups().at(model()->gapGrpNumber);
        index = model()->gapPosition;
        // At the front of a group the cards may belong to the one before. With its last card at x
        // 100 and a reach of 49, a floater at 148 is appended there and one at 149 stays with the
        // gap.
        const auto before = getChildAtPos(model()->gapGrpNumber - 1).as<LogicalGroupController>();
        const int reach = _dropSearch.metrics().ninetyPercentCardWidth;
        if (index == 0 && before && before->getNumChildren() > 0 &&
            _floatingGrpController->getView()->x() < before->cards().back()->getView()->x() + reach)
            atEndOf(before);
    }

    for (const auto& card : _floatingGrpController->takeCards())
        group->insertChild(card, index++);
    tidy();
    // Centred after tidying, since the width depends on the final layout: a stage of 1000 and a
    // view of 600 give x 200.
    getView()->setX((Stage::getInstance()->stageWidth() - getView()->width()) / 2);
    checkSingleCards();
}

void MeldAreaController_Old::resetCard()
{
    // With no group at all, the clamp below would yield index -1.
    if (getNumChildren() == 0)
        insertNewGroup(0);

    const auto cards = _floatingGrpController->cards();
    for (int i = int(cards.size()) - 1; i >= 0; --i) {
        const auto origin = _floatingGrpController->getModel()->getCardOrigin(i);
        _floatingGrpController->removeChild(cards[i]);
        // Groups emptied by the lift are gone, so an origin in group 2 with only two groups left
        // falls to group 1.
        groups().at(std::min(origin.groupIndex, getNumChildren() - 1))->insertChild(cards[i], origin.cardIndex);
    }
    tidy();
    checkSingleCards();
}

void MeldAreaController_Old::tidy()
{
    clearSelectedCards();
    rePositionAllGroups();
    int depth = 0;
    // Depths run on from group to group: after three displayed cards at 0 to 2, the next group
    // starts at 3.
    for (const auto& group : groups())
        depth = group->resetAllDepths(depth);
}

// Gathers lone cards in one group at the end. Sizes 3, 1, 1 become 3, 2, because the last group is
// itself single and takes the other card; sizes 1, 3 become 3, 1, by way of a new last group. Each
// source group leaves the area once its card is removed, while `singles` keeps it alive for the
// loop.
void MeldAreaController_Old::checkSingleCards()
{
    auto singles = groups();
    std::erase_if(singles, [](const auto& group) { return group->getNumChildren() != 1; });
    if (singles.empty())
        return;

    const auto last = singles.back() == groups().back() ? singles.back() : insertNewGroup(getNumChildren());
    std::erase(singles, last);
    for (const auto& group : singles) {
        const auto card = group->getChildAtPos(0);
        group->removeChild(card);
        last->appendChild(card);
    }
    rePositionAllGroups();
}

} // namespace kardelo
