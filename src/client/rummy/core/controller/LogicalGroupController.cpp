/*
 * Keeps the cards of one group in step in two places: the ordered child list and the view shared
 * with the rest of the hand. List order decides the layout, while display depth is assigned
 * separately by `resetAllDepths`. Taking out the last card also takes the group out of its parent,
 * so positions of later groups can shift during a removal.
 */
#include "client/rummy/core/controller/LogicalGroupController.h"

#include "client/rummy/core/controller/ControllerFactory.h"

namespace kardelo {

void LogicalGroupController::initChildren()
{
    for (const auto& seed : getModel()->getCards())
        appendChild(ControllerFactory::createController(createCardModel(seed)));
}

void LogicalGroupController::appendChild(const Ref<BaseController>& card)
{
    ContainerController::appendChild(card);
    getView()->addChild(card->getView());
}

void LogicalGroupController::insertChild(const Ref<BaseController>& card, int index)
{
    ContainerController::insertChild(card, index);
    const auto cardView = card.cast<CardController>()->getView();
    cardView->removeFromParent();
    // The count is read after the card has left its old parent, which may be this same view. Index
    // 5 with three children left becomes 3.
    getView()->addChildAt(cardView, std::clamp(index, 0, getView()->numChildren()));
    cardView->enableSelection(true);
}

void LogicalGroupController::removeChild(const Ref<BaseController>& card)
{
    ContainerController::removeChild(card);
    if (const auto cardView = card->getViewIfExists())
        cardView->removeFromParent();
    if (getNumChildren() == 0 && getParentController())
        getParentController()->removeChild(this);
}

void LogicalGroupController::refreshControllers(CardList cards)
{
    removeAllChildren();
    const auto oldModel = std::exchange(_model, make<GroupModel>(std::move(cards)));
    // The new model takes the old one's place in the hand's model, at the position this group has
    // among the controllers. `initChildren` comes last because it reads the new model.
    if (const auto hand = getParentController(); hand && hand->getChildPos(this) >= 0) {
        hand->getModel()->remove(oldModel);
        hand->getModel()->insertAtPos(_model, hand->getChildPos(this));
    }
    initChildren();
}

int LogicalGroupController::rePositionCards(int startX, int gapIndex, int gapWidth)
{
    if (startX != 0)
        _initialPosition = startX;
    return layOutRow(startX, CARD_STEP, gapIndex, gapWidth);
}

std::optional<QPointF> LogicalGroupController::rePositionCardsXY(QPointF, int, int)
{
    return std::nullopt;
}

// Three cards from x 0 with step 44 and a gap of 60 before index 1 stand at 0, 104 and 148, and
// 192 is returned. A `gapIndex` equal to the number of cards opens no gap.
int LogicalGroupController::layOutRow(int startX, int step, int gapIndex, int gapWidth)
{
    int x = startX;
    for (int i = 0; i < getNumChildren(); ++i, x += step) {
        if (i == gapIndex)
            x += gapWidth;
        getChildAtPos(i)->getView()->setPosition(x, 0);
    }
    return x;
}

int LogicalGroupController::resetAllDepths(int start)
{
    for (const auto& card : cards()) {
        if (const auto parent = card->getView()->parent())
            parent->setChildIndex(card->getView(), start++);
    }
    return start;
}

void LogicalGroupController::removeGroupButton(int groupIndex)
{
    if (const auto button = getView()->getChildByName("groupBtn_" + QString::number(groupIndex)))
        button->removeFromParent();
}

QString LogicalGroupController::toString() const
{
    QStringList texts;
    for (const auto& card : cards())
        texts << card->toString();
    return '{' + texts.join(", ") + '}';
}

} // namespace kardelo
