#pragma once

#include "client/rummy/coreextensions/rummygame/controller/MeldAreaController.h"

namespace kardelo {

/// The hand at the table on a phone, which lies in two rows.
class SmartPhoneHandCardsController : public MeldAreaController {
public:
    explicit SmartPhoneHandCardsController(const Ref<BaseModel>& model);

    /// Locks or frees every card but the one of that name, such as "8_Club". The next tidying frees them all.
    void enableCardMovement(bool enable, const QString& cardName = {});
    /// How many cards there are up to and including the first one of the second row.
    int getNumCardsInFirstRow() const;

    void rePositionAllGroups(int gapGroup = -1, int gapIndex = -1, int gapWidth = 0) override;
    /// A group that is split over the rows gets two pieces, and the result is empty.
    Ref<Sprite> getNewHighlight(const RummyLogicalGroupController& group) override;
    void floaterGroupMoving() override;

protected:
    void rePositionAllGroups_XY(int gapGroup, int gapIndex, int gapWidth);
    void formFloatingGroupView(const Ref<CardView>& card, bool withSnapshot = true) override;
    bool joinsGroupEndingIn(const CardView& lastCard) const override;
    void showAddToGroupBtns() override {}

private:
    void addSplitHighlight(const RummyLogicalGroupController& group);
    bool isFloatingInSecondRow() const;
    DropSearch::Range searchRange() const;
};

} // namespace kardelo
