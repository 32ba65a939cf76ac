/*
 * Moves cards by dragging or by button: the selection is lifted out of its groups into the
 * floating group, each move searches for a drop place, and the drop inserts the cards or puts them
 * back. The steps share `_selectedCards`, `_floatingGrpController`, `_dropSearch` and the gap kept
 * in the model, so lifting has to come before searching or placing. Cards return by a snapshot of
 * the hand or, without one, by the origin recorded for each lifted card.
 */
#include "client/rummy/core/controller/HandCardsController.h"

#include "client/common/utils/Guarded.h"
#include "client/rummy/core/events/CardCoreEvent.h"

namespace kardelo {

using Extreme = DropSearch::Extreme;

bool HandCardsController::isDragging() const
{
    return _floatingGrpController && _floatingGrpController->getNumChildren() > 0;
}

void HandCardsController::discardSelectionNMove(const Ref<CardView>& card)
{
    guarded("HandCardsController.discardSelectionNMove", [&] {
        if (_bSuspendMovements)
            return;
        cancelDrag();
        removeSelectedButtons();
        card->setPosition(getView()->mousePosition() - QPointF(card->prevXPos, card->prevYPos));
        // With the selection emptied, `startCardMove` lifts this card alone and the others stay in
        // the hand.
        clearSelectedCards();
        startCardMove(card);
    });
}

void HandCardsController::startCardMove(const Ref<CardView>& card)
{
    guarded("HandCardsController.startCardMove", [&] {
        if (_bSuspendMovements)
            return;
        cancelDrag();
        removeSelectedButtons();

        const int touchX = int(card->mouseX());
        // Set before the pressed card joins an empty selection: afterwards the size would be 1,
        // and the drag would pass for one of a card already selected.
        _tapOnlyDeselects = _selectedCards.size() == 1 || isGroupAFloater();
        if (_selectedCards.empty())
            _selectedCards.push_back(card);
        _isHoveringFinishSlot = _isHoveringOpenDeck = false;

        formFloatingGroupView(card);
        _floatingGrpController->startCardMove(card, touchX);
        _dropSearch.restart(*_floatingGrpController->getView());
        storeGapPlacement(-1, -1);
        floaterGroupMoving();
    });
}

// Lifts the selection; `card` only supplies the depth for the floater. A wholly selected group
// goes in its own order, otherwise cards go in the order they were selected and the groups they
// leave stop being sorted.
void HandCardsController::formFloatingGroupView(const Ref<CardView>& card, bool withSnapshot)
{
    guarded("HandCardsController.formFloatingGroupView", [&] {
        const auto view = getView();
        const auto floater = view->addChild(_floatingGrpController->getView());
        const int depth = card->parent() == view ? view->getChildIndex(card) : view->getChildIndex(floater);
        if (withSnapshot)
            _floatingGrpController->captureSnapshot(*this);

        if (const auto group = isGroupAFloater()) {
            for (const auto& member : group->cards())
                _floatingGrpController->moveChild(member, _floatingGrpController->getNumChildren());
        } else {
            for (const auto& selected : _selectedCards) {
                groupOf(selected)->setIsSorted(false);
                _floatingGrpController->moveChild(selected->getController(), _floatingGrpController->getNumChildren());
            }
        }
        // Lifted cards may have left the view: with ten children, a depth of 8 and three cards
        // gone, seven remain and index 6 is used.
        view->setChildIndex(floater, std::min(depth, view->numChildren() - 1));
    });
}

Ref<LogicalGroupController> HandCardsController::isGroupAFloater() const
{
    return guarded("HandCardsController.isGroupAFloater", [&]() -> Ref<LogicalGroupController> {
        const auto group = _selectedCards.empty() ? nullptr : groupOf(_selectedCards.front());
        const auto isInGroup = [&](const Ref<CardView>& card) { return groupOf(card) == group; };
        if (group && group->getNumChildren() == int(_selectedCards.size()) &&
            std::ranges::all_of(_selectedCards, isInGroup))
            return group;
        return nullptr;
    });
}

void HandCardsController::floaterGroupMoving()
{
    searchForDrop({.end = int(cardViews().size())}, _cardGapInStack);
}

void HandCardsController::searchForDrop(DropSearch::Range range, int gapPerCard)
{
    guarded("HandCardsController.floaterGroupMoving()", [&] {
        const auto view = getView();
        const auto floater = _floatingGrpController->getView();
        const auto cards = cardViews();
        view->setChildIndex(floater, view->numChildren() - 1);
        _dropSearch.search(*floater, cards, range);

        QRectF handArea;
        for (const auto& card : cards)
            handArea |= card->boundsInParent();

        const auto hit = _dropSearch.hitObject();
        // A hit counts only while the floater overlaps the area spanned by the cards. Elsewhere
        // the gap is closed and stored as -1, so a drop there finds none.
        if (hit && handArea.intersects(floater->boundsInParent())) {
            const auto group = groupOf(hit);
            rePositionAllGroups(getChildPos(group), group->getChildPos(hit->getController()),
                                _floatingGrpController->getNumChildren() * gapPerCard);
            view->setChildIndex(floater, view->getChildIndex(hit));
        } else {
            rePositionAllGroups();
            storeGapPlacement(-1, -1);
        }
    });
}

// A found gap or extreme wins over the two hover flags, and a tap on an existing selection is not
// placed even if a gap lies under it. Over the finish slot or open deck the cards stay in the
// floater, so `isDragging` remains true.
void HandCardsController::floaterGroupDropped()
{
    if (_bSuspendMovements)
        return;

    const bool wasTap = _tapOnlyDeselects && !_floatingGrpController->getView()->hasTravelled();
    if (!wasTap && (getModel()->gapPosition != -1 || _dropSearch.extremePosition() != Extreme::NONE))
        placeCard();
    else if (_isHoveringFinishSlot || _isHoveringOpenDeck)
        enableAllCards(false);
    else
        resetCard();

    CardCoreEvent dropped(CardCoreEvent::CARD_DROPPED, true);
    dropped.numGroups = getNumChildren();
    dispatchEvent(dropped);
}

void HandCardsController::placeCard()
{
    const auto extreme = _dropSearch.extremePosition();
    // Without a group there is nothing to append to, and without an extreme or a gap there is no
    // target, so the cards go back.
    if (getNumChildren() == 0 || (extreme == Extreme::NONE && getModel()->gapGrpNumber == -1)) {
        resetCard();
        return;
    }

    if (extreme == Extreme::NONE) {
        dropIntoGap();
    } else if (extreme == Extreme::LAST_CARD) {
        const auto last = groups().back();
        dropInto(*last, last->getNumChildren());
    } else {
        const auto group = createGroup();
        ContainerController::insertChild(group, extreme == Extreme::LEFT_MOST ? 0 : getNumChildren());
        dropInto(*group, 0);
    }

    clearSelectedCards();
    _floatingGrpController->clearSnapShot();
    performCleanup(true);
}

void HandCardsController::dropIntoGap()
{
    const auto model = getModel();
    // A gap at position 0 lies on the border of two groups. If the floater's left edge is still
    // close to the last card of the group before, the cards go to that group's end. There may be
    // no earlier group, hence the test.
    const auto before = model->gapPosition == 0 ? getChildAtPos(model->gapGrpNumber - 1) : nullptr;
    if (before && before->getNumChildren() > 0 && joinsGroupEndingIn(*before->cards().back()->getView()))
        dropInto(*before, before->getNumChildren());
    else
        dropInto(*getChildAtPos(model->gapGrpNumber), model->gapPosition);
}

bool HandCardsController::joinsGroupEndingIn(const CardView& lastCard) const
{
    // With the last card at x 200 and a metric of 49, a floater at 248 joins and one at 249 does
    // not.
    return _floatingGrpController->getView()->x() < lastCard.x() + _dropSearch.metrics().ninetyPercentCardWidth;
}

void HandCardsController::dropInto(LogicalGroupController& group, int index)
{
    group.setIsSorted(false);
    for (const auto& card : _floatingGrpController->takeCards())
        group.insertChild(card, index++);
}

void HandCardsController::resetCard(bool useSnapshot)
{
    if (useSnapshot && _floatingGrpController->getSnapshot())
        restoreFromSnapShot();
    else
        restoreByOrigins();

    _floatingGrpController->clearSnapShot();
    clearSelectedCards();
    performCleanup();
}

void HandCardsController::restoreFromSnapShot()
{
    const auto snapshot = _floatingGrpController->getSnapshot();
    if (!snapshot)
        throw Error("Restoring groups and cards: Snapshot is not expected to be null here ");

    takeOutAllCards();
    for (const auto& saved : *snapshot) {
        const auto group = createGroup();
        group->setIsSorted(saved.isSorted());
        for (const auto& card : saved.cards())
            group->appendChild(card);
        appendChild(group);
    }
}

void HandCardsController::restoreByOrigins()
{
    // Each origin was taken after the cards before it had left, so undoing runs backwards.
    const auto cards = _floatingGrpController->cards();
    // Neighbours lifted from indices 2 and 3 both have origin 2. The second returns to 2 first,
    // then the first goes in at 2 and pushes it to 3.
    for (int i = int(cards.size()) - 1; i >= 0; --i) {
        const auto origin = _floatingGrpController->getModel()->getCardOrigin(i);
        auto group = getChildAtPos(origin.groupIndex);
        if (!group) {
            group = createGroup();
            ContainerController::insertChild(group, getNumChildren());
        }
        _floatingGrpController->removeChild(cards[i]);
        group->insertChild(cards[i], origin.cardIndex);
    }
}

void HandCardsController::cancelDrag()
{
    if (!isDragging())
        return;
    abandonDrag();
    HandCardsController::resetCard();
}

void HandCardsController::abandonDrag()
{
    _floatingGrpController->getView()->stopCardMove();
}

// `card` gives position and depth, but what gets lifted is the selection, so the card has to be in
// it. `withSnapshot` also picks the target: finish slot with a snapshot, open deck without.
int HandCardsController::discardThisCard(const Ref<CardView>& card, bool withSnapshot)
{
    const QPointF place = card->position();
    suspendCardMovements();
    formFloatingGroupView(card, withSnapshot);
    enableAllCards(false);
    removeSelectedButtons();
    _floatingGrpController->getView()->setPosition(place);
    _isHoveringFinishSlot = withSnapshot;
    _isHoveringOpenDeck = !withSnapshot;
    return 1;
}

void HandCardsController::addCardsToAGroup(int groupIndex)
{
    if (_bSuspendMovements)
        return;
    cancelDrag();
    removeSelectedButtons();
    const auto group = getChildAtPos(groupIndex);
    if (!group || _selectedCards.empty())
        return;
    // Lifting all its cards would take the group itself out of the hand.
    if (std::ranges::all_of(group->cards(), [](const auto& card) { return card->getView()->cardSelected(); }))
        return groupCards(group->getChildAtPos(0)->getView());

    formFloatingGroupView(_selectedCards.back(), false);
    _dropSearch.restart(*_floatingGrpController->getView());
    // Read after the lift, when emptied groups have left and shifted the positions. A group of
    // five that gave up two cards now ends at 3; being above 0, this gap never makes `dropIntoGap`
    // consider the group before.
    storeGapPlacement(getChildPos(group), group->getNumChildren());
    placeCard();
}

} // namespace kardelo
