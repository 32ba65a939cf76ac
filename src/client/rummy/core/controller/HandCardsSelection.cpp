/*
 * Keeps the list of selected cards and the buttons that depend on it, and regroups the selection
 * when a button asks for it. A change of selection takes the old buttons away, updates the list
 * and shows the buttons that fit the new one. Grouping and adding both go through
 * `moveSelectionTo`, followed by a cleanup of the hand.
 */
#include "client/rummy/core/controller/HandCardsController.h"

#include "client/common/utils/Guarded.h"

namespace kardelo {

void HandCardsController::updatedSelectedCards(const Ref<CardView>& card)
{
    guarded("HandCardsController.updatedSelectedCards", [&] {
        // The selection is what floats, so a second finger cannot add to it.
        if (isDragging()) {
            card->setCardSelected(false);
            return;
        }

        // Buttons go first, because their removal walks the old selection. Erasing before adding
        // prevents duplicates and puts the newest card at the back, where the buttons appear.
        removeSelectedButtons();
        std::erase(_selectedCards, card);
        if (card->cardSelected())
            _selectedCards.push_back(card);
        showSelectionButtons();
    });
}

void HandCardsController::showSelectionButtons()
{
    if (_selectedCards.empty() || !_showButtons)
        return;

    // Several cards can be grouped. A single one can be discarded only on the player's turn with
    // one card more than dealt, such as 14 after a deal of 13.
    if (_selectedCards.size() > 1)
        _selectedCards.back()->showGroupButton();
    else if (_isMyTurn && getNumberOfCards() == numCardsInDeal + 1)
        _selectedCards.back()->showDiscardNFinish();
    showAddToGroupBtns();

    guarded("HandCardsController.showOtherGroupButtons", [&] {
        for (const auto& group : groups()) {
            if (!holdsSelectedCard(*group))
                group->showGroupButton(getChildPos(group));
        }
    });
}

bool HandCardsController::holdsSelectedCard(const LogicalGroupController& group) const
{
    return std::ranges::any_of(_selectedCards, [&](const auto& card) { return groupOf(card) == &group; });
}

void HandCardsController::clearSelectedCards()
{
    for (const auto& card : std::exchange(_selectedCards, {}))
        card->setCardSelected(false);
}

void HandCardsController::clearMeldAreaState()
{
    for (const auto& card : cardViews())
        card->setCardSelected(false);
    clearSelectedCards();
    removeSelectedButtons();
}

void HandCardsController::removeSelectedButtons()
{
    guarded("HandCardsController.removeSelectedButtons", [&] {
        for (const auto& card : _selectedCards) {
            card->removeDiscardFinishButtons();
            card->removeGroupButton();
        }
        removeAllGroupButtons();
        removeAddBtns();
    });
}

// Buttons are found by the group's index, so this has to run before groups come or go. If group 0
// left first, the button "groupBtn_2" would be looked for as "groupBtn_1" and stay behind.
void HandCardsController::removeAllGroupButtons()
{
    guarded("HandCardsController.removeAllGroupButtons", [&] {
        for (int i = 0; i < getNumChildren(); ++i)
            getChildAtPos(i)->removeGroupButton(i);
    });
}

void HandCardsController::groupCards(const Ref<CardView>& card)
{
    removeSelectedButtons();
    // Read before the cards move, since a group whose last card is taken leaves the hand and has
    // no position any more.
    const int position = getChildPos(groupOf(card));
    const auto group = createGroup();
    if (_selectedCards.empty())
        throw Error("Unexpected: Nothing to group: Selected cards is 0");

    moveSelectionTo(*group);
    insertChild(group, position);
    performCleanup();
}

void HandCardsController::moveSelectionTo(LogicalGroupController& target)
{
    for (const auto& card : _selectedCards) {
        if (const auto group = groupOf(card)) {
            group->setIsSorted(false);
            group->removeChild(card->getController());
        }
        target.appendChild(card->getController());
    }
    clearSelectedCards();
}

void HandCardsController::registerAddButton(const Ref<DisplayObject>& button, const Ref<LogicalGroupController>& group)
{
    _addButtons.push_back(button);
    button->addEventListener(PointerEvent::TAP, this, [this, group] { addBtnClickListener(group); });
}

void HandCardsController::addBtnClickListener(const Ref<LogicalGroupController>& group)
{
    guarded("HandCardsController.addBtnClickListener", [&] {
        removeSelectedButtons();
        // The button's listener holds on to its group, which may have left the hand by the time of
        // the tap.
        if (_selectedCards.empty() || getChildPos(group) < 0)
            return;
        moveSelectionTo(*group);
        performCleanup();
    });
}

void HandCardsController::removeAddBtns()
{
    guarded("removeAddBtns", [&] {
        for (const auto& button : std::exchange(_addButtons, {})) {
            button->removeEventListeners(this);
            button->removeFromParent();
        }
    });
}

} // namespace kardelo
