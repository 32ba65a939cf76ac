#pragma once

#include "client/rummy/core/controller/DropSearch.h"
#include "client/rummy/core/controller/FloatingGroupController.h"
#include "client/rummy/core/controller/LogicalGroupController.h"
#include "client/rummy/core/model/HandCardsModel.h"
#include "client/rummy/core/view/HandCardsView.h"

namespace kardelo {

/// A hand of cards in groups, which the player selects, groups and drags.
///
/// During a drag the lifted cards are in the floating group, together with a snapshot from which a cancelled drag
/// rebuilds the hand. Whatever else changes the hand must therefore call `cancelDrag()` first.
class HandCardsController : public ContainerController {
public:
    static constexpr int numCardsInDeal = 13;

    using ContainerController::ContainerController;

    Ref<HandCardsModel> getModel() const { return _model.as<HandCardsModel>(); }
    Ref<HandCardsView> getView() { return BaseController::getView().cast<HandCardsView>(); }
    void destroy() override;

    // Groups and layout: HandCardsController.cpp

    Ref<LogicalGroupController> getChildAtPos(int pos) const;
    std::vector<Ref<LogicalGroupController>> groups() const { return childrenAs<LogicalGroupController>(); }
    /// The views of the cards in all groups, in order.
    std::vector<Ref<CardView>> cardViews() const;
    /// The {suit, rank} of each card, group by group. During a drag, as they stood before it.
    std::vector<CardList> getCards() const;
    /// Counts the cards that are being dragged, too.
    int getNumberOfCards() const;

    void appendChild(const Ref<BaseController>& group) override;
    void insertChild(const Ref<BaseController>& group, int index) override;
    /// Throws while the group holds cards.
    void removeChild(const Ref<BaseController>& group) override;
    /// Empties the hand, and forgets the selection and any drag.
    void removeAllChildren() override;

    /// Lays the hand out, gathers the lone cards in one last group, and makes every card take input again.
    void performCleanup(bool center = false);
    /// Lays the hand out, with a gap before one card if a group is named.
    virtual void rePositionAllGroups(int gapGroup = -1, int gapIndex = -1, int gapWidth = 0);
    void storeGapPlacement(int group, int index);
    int cardGapInStack() const { return _cardGapInStack; }
    void setGapInStack() { _cardGapInStack = LogicalGroupController::CARD_STEP; }

    /// Hooks for derived hands.
    virtual void onCenterStage() {}
    virtual void setReferences() {}
    virtual void showDropAnimation() {}
    virtual void startCardsAnimation(const CardList& /*cards*/) {}

    QString toString() const;

    // Selection and buttons: HandCardsSelection.cpp

    /// Only then does a selected card offer its Discard button.
    bool isMyTurn() const { return _isMyTurn; }
    void setIsMyTurn(bool isMyTurn) { _isMyTurn = isMyTurn; }

    /// In the order in which they were selected.
    const std::vector<Ref<CardView>>& selectedCards() const { return _selectedCards; }
    void updatedSelectedCards(const Ref<CardView>& card);
    void clearSelectedCards();
    void removeSelectedButtons();
    /// Deselects every card and removes every button.
    void clearMeldAreaState();
    /// Makes the selection a new group, in the place of the group of `card`.
    virtual void groupCards(const Ref<CardView>& card);
    virtual void cardDoubleClicked(const Ref<CardView>& /*card*/) {}

    // Drag and drop: HandCardsDrag.cpp

    bool isDragging() const;
    /// Drags the selection by `card`; or that card alone, when nothing is selected.
    void startCardMove(const Ref<CardView>& card);
    /// Drops the selection, and drags `card`.
    virtual void discardSelectionNMove(const Ref<CardView>& card);
    virtual void floaterGroupMoving();
    virtual void floaterGroupDropped();
    /// Puts the dragged cards back where they were and reports nothing. Does nothing without a drag.
    void cancelDrag();

    /// Lifts the selection, and freezes the hand until `resumeCardMovements()`. Always gives 1.
    virtual int discardThisCard(const Ref<CardView>& card, bool withSnapshot);
    /// A plain hand has nobody to ask, so this always gives -1.
    int requestDiscardSelectedCard(const CardData& /*card*/) { return -1; }
    /// Puts the selection at the end of a group.
    void addCardsToAGroup(int groupIndex);
    void suspendCardMovements() { _bSuspendMovements = true; }
    void resumeCardMovements() { _bSuspendMovements = false; }

protected:
    void initChildren() override;
    virtual Ref<HandCardsView> createView() { return make<HandCardsView>(this); }
    /// The model of a new, empty group. A plain hand has none, so it can neither group nor tidy.
    virtual Ref<GroupModel> createGroupModel() const;
    Ref<LogicalGroupController> createGroup();
    /// Empty for a card that is in none of the groups.
    Ref<LogicalGroupController> groupOf(const Ref<CardView>& card) const;
    /// Empties the groups and the floating group so that they can be rebuilt. The selection stays.
    virtual void takeOutAllCards();

    void showSelectionButtons();
    virtual void showAddToGroupBtns() {}
    /// Makes a tap on `button` move the selection into `group`.
    void registerAddButton(const Ref<DisplayObject>& button, const Ref<LogicalGroupController>& group);
    bool holdsSelectedCard(const LogicalGroupController& group) const;

    virtual void formFloatingGroupView(const Ref<CardView>& card, bool withSnapshot = true);
    /// The group whose cards are exactly the selection, or empty.
    Ref<LogicalGroupController> isGroupAFloater() const;
    /// Searches among some of the cards, and opens a gap where the dragged ones would land.
    void searchForDrop(DropSearch::Range range, int gapPerCard);
    /// Whether cards that are dropped between two groups join the first, which ends in `lastCard`.
    virtual bool joinsGroupEndingIn(const CardView& lastCard) const;
    virtual void placeCard();
    virtual void resetCard(bool useSnapshot = true);
    /// Stops following the pointer, so that no drop will come.
    virtual void abandonDrag();
    /// Nothing can be dragged afterwards.
    void destroyFloatingGroup();

    Ref<FloatingGroupController> _floatingGrpController;
    DropSearch _dropSearch{{.ninetyPercentCardWidth = 35, .tenPercentCardWidth = 6, .gapInGroups = 20}};
    bool _showButtons = true;

private:
    void mergeSingleCards();
    void enableAllCards(bool on);

    void moveSelectionTo(LogicalGroupController& target);
    void addBtnClickListener(const Ref<LogicalGroupController>& group);
    void removeAllGroupButtons();
    void removeAddBtns();

    void dropInto(LogicalGroupController& group, int index);
    void dropIntoGap();
    void restoreFromSnapShot();
    void restoreByOrigins();

    std::vector<Ref<CardView>> _selectedCards;
    std::vector<Ref<DisplayObject>> _addButtons;
    int _cardGapInStack = 52;
    bool _isMyTurn = false;
    bool _bSuspendMovements = false;
    bool _isHoveringFinishSlot = false;
    bool _isHoveringOpenDeck = false;
    /// The drag began with a press on a selected card or group, which a mere tap must leave where it is.
    bool _tapOnlyDeselects = false;
};

} // namespace kardelo
