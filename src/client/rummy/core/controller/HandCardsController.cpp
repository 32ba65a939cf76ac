/*
 * Holds the hand as an ordered list of groups that share the hand's one view, plus a floating
 * group for lifted cards. Adding a group first cancels a drag, then passes on the view, then lays
 * everything out again. Tidying and emptying walk copies of the group list, and cards must leave a
 * group before the group can leave the hand.
 */
#include "client/rummy/core/controller/HandCardsController.h"

#include "client/common/utils/Guarded.h"
#include "client/rummy/core/controller/ControllerFactory.h"
#include "client/rummy/core/events/DeckEvent.h"

namespace kardelo {

void HandCardsController::initChildren()
{
    guarded("HandCardsController.initChildren", [&] {
        // The view comes first, because appending the model's groups passes it to each of them,
        // and getView() would start initialize() again without it.
        setView(createView());
        _floatingGrpController =
            ControllerFactory::createController<FloatingGroupController>(make<FloatingGroupModel>());
        _floatingGrpController->initialize();
        appendControllersOfModel();
        setGapInStack();
    });
}

void HandCardsController::destroy()
{
    destroyFloatingGroup();
    _selectedCards.clear();
    ContainerController::destroy();
}

void HandCardsController::destroyFloatingGroup()
{
    // The field is emptied first, so the hand no longer offers the floating group while it is
    // taken apart.
    if (const auto floating = std::exchange(_floatingGrpController, nullptr)) {
        floating->getView()->removeFromParent();
        floating->destroy();
    }
}

Ref<LogicalGroupController> HandCardsController::getChildAtPos(int pos) const
{
    return _children.getAtPos(pos).as<LogicalGroupController>();
}

std::vector<Ref<CardView>> HandCardsController::cardViews() const
{
    std::vector<Ref<CardView>> views;
    for (const auto& group : groups()) {
        for (const auto& card : group->cards())
            views.push_back(card->getView());
    }
    return views;
}

std::vector<CardList> HandCardsController::getCards() const
{
    std::vector<CardList> cards;
    // Lifted cards are missing from the groups during a drag, so the snapshot answers instead.
    // Without one, or with an empty one, the groups do.
    if (_floatingGrpController && _floatingGrpController->getSnapshot()) {
        for (const auto& group : *_floatingGrpController->getSnapshot()) {
            cards.emplace_back();
            for (const auto& card : group.cards())
                cards.back().push_back(card->getModel()->data());
        }
    }
    if (cards.empty())
        std::ranges::transform(groups(), std::back_inserter(cards), &LogicalGroupController::cardData);
    return cards;
}

int HandCardsController::getNumberOfCards() const
{
    int count = _floatingGrpController ? _floatingGrpController->getNumChildren() : 0;
    for (const auto& group : groups())
        count += group->getNumChildren();
    return count;
}

Ref<LogicalGroupController> HandCardsController::groupOf(const Ref<CardView>& card) const
{
    // The groups are searched instead of asking the card for its parent, which may be a container
    // that has let go of it.
    for (const auto& group : groups()) {
        if (group->getChildPos(card->getController()) >= 0)
            return group;
    }
    return nullptr;
}

Ref<GroupModel> HandCardsController::createGroupModel() const
{
    throw Error("This hand has no model for new groups");
}

Ref<LogicalGroupController> HandCardsController::createGroup()
{
    const auto group = ControllerFactory::createController<LogicalGroupController>(createGroupModel());
    group->setView(getView());
    return group;
}

void HandCardsController::appendChild(const Ref<BaseController>& group)
{
    guarded("HandCardsController.apendChild", [&] {
        cancelDrag();
        group->setView(getView());
        ContainerController::appendChild(group);
        rePositionAllGroups();
    });
}

void HandCardsController::insertChild(const Ref<BaseController>& group, int index)
{
    cancelDrag();
    group->setView(getView());
    ContainerController::insertChild(group, index);
    rePositionAllGroups();
}

void HandCardsController::removeChild(const Ref<BaseController>& group)
{
    if (group.cast<ContainerController>()->getNumChildren() > 0)
        throw Error("Cannot delete a non-empty logical group");
    ContainerController::removeChild(group);
}

void HandCardsController::removeAllChildren()
{
    guarded("HandCardsController.removeAllChildren", [&] {
        if (_floatingGrpController) {
            // The drag is abandoned, not cancelled, since cancelling would put the cards back into
            // a hand that is being emptied.
            abandonDrag();
            _floatingGrpController->clearSnapShot();
        }
        clearSelectedCards();
        takeOutAllCards();
    });
}

void HandCardsController::takeOutAllCards()
{
    removeSelectedButtons();
    // removeChild() throws for a group that holds cards, so each group is emptied before it goes.
    for (const auto& group : groups()) {
        for (const auto& card : group->cards())
            group->removeChild(card);
        removeChild(group);
    }
    if (_floatingGrpController)
        _floatingGrpController->removeAllChildren();
}

void HandCardsController::performCleanup(bool center)
{
    cancelDrag();
    rePositionAllGroups();
    int depth = 0;
    // Each group starts at the depth that the one before it returned, so depths run on through the
    // hand.
    for (const auto& group : groups())
        depth = group->resetAllDepths(depth);

    mergeSingleCards();
    // The groups are counted after the merge, which may change their number.
    dispatchEvent(DeckEvent(getNumChildren() == 1 ? DeckEvent::ONE_GROUP_FORMED : DeckEvent::MULTI_GROUP_FORMED));
    enableAllCards(true);
    if (center)
        getView()->centerStage();
}

void HandCardsController::mergeSingleCards()
{
    auto singles = groups();
    // Leaves only unsorted groups of one card; a sorted one keeps its place.
    std::erase_if(singles, [](const auto& group) { return group->getNumChildren() != 1 || group->isSorted(); });
    // Without this an empty group would be appended. One lone card is enough to go on, and it
    // moves to a new last group.
    if (singles.empty())
        return;

    const auto merged = createGroup();
    appendChild(merged);
    for (const auto& group : singles) {
        const auto card = group->getChildAtPos(0);
        group->removeChild(card);
        merged->appendChild(card);
    }
    rePositionAllGroups();
}

void HandCardsController::enableAllCards(bool on)
{
    // cardViews() covers only the groups, so floating cards need a pass of their own.
    if (_floatingGrpController) {
        for (const auto& card : _floatingGrpController->cards())
            card->eanbleDisable(on);
    }
    for (const auto& view : cardViews())
        view->getController()->eanbleDisable(on);
}

void HandCardsController::rePositionAllGroups(int gapGroup, int gapIndex, int gapWidth)
{
    int x = 0;
    for (int i = 0; i < getNumChildren(); ++i) {
        const auto group = getChildAtPos(i);
        // With a step of 52 and 20 between groups, three cards in the first put the second at 176,
        // or at 216 when a gap of 40 opens in the first. The default of -1 matches no group, so
        // the stored placement then stays as it was.
        if (i == gapGroup) {
            group->rePositionCards(x, gapIndex, gapWidth);
            storeGapPlacement(gapGroup, gapIndex);
            x += gapWidth;
        } else {
            group->rePositionCards(x);
        }
        x += group->getNumChildren() * _cardGapInStack + _dropSearch.metrics().gapInGroups;
    }
}

void HandCardsController::storeGapPlacement(int group, int index)
{
    getModel()->gapGrpNumber = group;
    getModel()->gapPosition = index;
}

QString HandCardsController::toString() const
{
    QStringList texts;
    for (const auto& group : groups())
        texts << group->toString();
    const QString rule(40, '-');
    return QStringList{rule, "Cards :-", texts.join(' '), rule}.join('\n');
}

} // namespace kardelo
