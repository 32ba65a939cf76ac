#pragma once

#include "client/rummy/core/controller/CardController.h"
#include "client/rummy/core/controller/ContainerController.h"
#include "client/rummy/core/model/GroupModel.h"

namespace kardelo {

/// One group of a hand. It has no view of its own: its cards stand directly in the hand's view.
class LogicalGroupController : public ContainerController {
public:
    /// From one card to the next in the one-row layout.
    static constexpr int CARD_STEP = 44;

    using ContainerController::ContainerController;

    Ref<GroupModel> getModel() const { return _model.as<GroupModel>(); }
    /// The hand's view; empty until the group has been given it.
    Ref<BaseView> getView() const { return getViewIfExists(); }

    Ref<CardController> getChildAtPos(int pos) const { return _children.getAtPos(pos).as<CardController>(); }
    std::vector<Ref<CardController>> cards() const { return childrenAs<CardController>(); }
    /// The {suit, rank} of each card, in order.
    CardList cardData() const { return getModel()->cardData(); }

    void appendChild(const Ref<BaseController>& card) override;
    void insertChild(const Ref<BaseController>& card, int index) override;
    /// The group leaves its hand together with its last card.
    void removeChild(const Ref<BaseController>& card) override;
    /// Starts anew with other cards. The views of the old ones stay where they are.
    void refreshControllers(CardList cards);

    /// A sorted group is left alone by the hand's tidying, even with a single card.
    bool isSorted() const { return _isSorted; }
    void setIsSorted(bool isSorted) { _isSorted = isSorted; }

    /// Lays the cards out in one row, with a gap before the card at `gapIndex`. Returns the x after the last step.
    virtual int rePositionCards(int startX = 0, int gapIndex = -1, int gapWidth = 0);
    /// Lays the cards out in rows and returns where the next group starts; none for a group that knows only one row.
    virtual std::optional<QPointF> rePositionCardsXY(QPointF start, int gapIndex = -1, int gapWidth = 0);
    int initialPosition() const { return _initialPosition; }
    /// Gives the cards consecutive display indices, and returns the next free one.
    int resetAllDepths(int start);

    /// For a button that belongs to the group as a whole, named "groupBtn_" and the group's index.
    virtual void showGroupButton(int /*groupIndex*/) {}
    void removeGroupButton(int groupIndex);

    QString toString() const;

protected:
    void initChildren() override;
    virtual Ref<CardModel> createCardModel(const CardData& seed) const { return make<CardModel>(seed); }
    int layOutRow(int startX, int step, int gapIndex, int gapWidth);

private:
    bool _isSorted = false;
    int _initialPosition = 0;
};

} // namespace kardelo
