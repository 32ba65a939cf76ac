#pragma once

#include "client/rummy/core/controller/DropSearch.h"
#include "client/rummy/core/controller/FloatingGroupController.h"
#include "client/rummy/core/controller/LogicalGroupController.h"
#include "client/rummy/core/model/MeldAreaModel_Old.h"

namespace kardelo {

/// A plain one-row meld area with selection and dragging, but no buttons, snapshot or judging. The game uses
/// `HandCardsController` instead.
///
/// Its new groups are plain `GroupModel`s, which the factory refuses. It asks for one before it moves any card there,
/// so a refusal loses none.
class MeldAreaController_Old : public ContainerController {
public:
    using ContainerController::ContainerController;

    void appendChild(const Ref<BaseController>& group) override;
    void insertChild(const Ref<BaseController>& group, int index) override;
    /// Leaves a group that holds cards in place.
    void removeChild(const Ref<BaseController>& group) override;
    void rePositionAllGroups(int gapGroup = -1, int gapPosition = -1, int gapWidth = 0);

    void updatedSelectedCards(const Ref<CardView>& card);
    void discardSelectionNMove(const Ref<CardView>& card);
    void startCardMove(const Ref<CardView>& card);
    void floaterGroupMoving();
    void floaterGroupDropped();

protected:
    void initChildren() override;

private:
    static constexpr int CARD_STEP = 20;

    Ref<MeldAreaModel_Old> model() const { return _model.cast<MeldAreaModel_Old>(); }
    std::vector<Ref<LogicalGroupController>> groups() const { return childrenAs<LogicalGroupController>(); }
    Ref<LogicalGroupController> insertNewGroup(int index);
    void placeCard(DropSearch::Extreme extreme);
    void resetCard();
    void clearSelectedCards();
    void tidy();
    void checkSingleCards();

    Ref<FloatingGroupController> _floatingGrpController;
    DropSearch _dropSearch{{.ninetyPercentCardWidth = 49, .tenPercentCardWidth = 6, .gapInGroups = 50}};
    std::vector<Ref<CardView>> _selectedCards;
};

} // namespace kardelo
