/*
 * Takes cards out of their groups into a floating strip that can follow the pointer, and remembers
 * where they came from. moveChild() notes the origin of each card in the model, while
 * captureSnapshot() copies every group of the hand. takeCards() empties the strip and returns the
 * cards in order.
 */
#include "client/rummy/core/controller/FloatingGroupController.h"

#include "client/rummy/core/controller/LogicalGroupController.h"

namespace kardelo {

void FloatingGroupController::initialize()
{
    setView(make<FloatingGroupView>(this));
}

void FloatingGroupController::initChildren()
{
    throw Error("initChildren should not be called for floatingroupcontoller");
}

void FloatingGroupController::destroy()
{
    // Asking only for an existing view keeps the teardown from building one.
    if (const auto view = getViewIfExists())
        view.cast<FloatingGroupView>()->stopCardMove();
    clearSnapShot();
    ContainerController::destroy();
}

void FloatingGroupController::moveChild(const Ref<CardController>& card, int position)
{
    // The origin is read before the card leaves, since its index is lost once the group has let it
    // go.
    const auto group = card->getParentController();
    const int groupIndex = group->getParentController()->getChildPos(group);
    const int cardIndex = group->getChildPos(card);
    group->removeChild(card);

    getModel()->insertAtPos2(card->getModel(), position, groupIndex, cardIndex);
    _children.insertAtPos(card, position);
    card->setParentController(this);

    const auto cardView = getView()->addChild(card->getView());
    cardView->setX(getChildPos(card) * _relativePos);
    cardView->enableSelection(false);
}

void FloatingGroupController::removeChild(const Ref<BaseController>& card)
{
    ContainerController::removeChild(card);
    card->getView()->removeFromParent();
}

void FloatingGroupController::removeAllChildren()
{
    // Goes through this class's removeChild(), which also takes each view off the display; the
    // base version would skip that.
    takeCards();
}

std::vector<Ref<CardController>> FloatingGroupController::takeCards()
{
    auto taken = cards();
    for (const auto& card : taken)
        removeChild(card);
    return taken;
}

void FloatingGroupController::captureSnapshot(const ContainerController& hand)
{
    auto& snapshot = _arryMeldAreaSnapshot.emplace();
    for (const auto& group : hand.childrenAs<LogicalGroupController>()) {
        auto& copy = snapshot.emplace_back(group->isSorted());
        for (const auto& card : group->cards())
            copy.appendCard(card);
    }
}

void FloatingGroupController::startCardMove(const Ref<CardView>& card, int touchX)
{
    // For a floating card at 40, held 10 from its left edge, the offset is -50, because the
    // pointer is 50 from the floater's left edge. A card outside the floater gives 0.
    const bool isFloating = card->parent() == getView();
    getView()->startCardMove(isFloating ? -(int(card->x()) + touchX) : 0);
}

} // namespace kardelo
