#pragma once

#include "client/rummy/core/controller/LogicalGroupController.h"
#include "client/rummy/core/sorter/Sorter.h"
#include "client/rummy/coreextensions/rummygame/model/RummyLogicalGroupModel.h"

namespace kardelo {

class GroupSorter;

/// A group of a rummy hand, which knows whether it is a valid meld.
class RummyLogicalGroupController : public LogicalGroupController {
public:
    static constexpr auto SORT_DIRTY = "sortDirty";
    static constexpr int SMALLEST_MELD = 3;

    explicit RummyLogicalGroupController(const Ref<BaseModel>& model);

    /// One of the levels of `Sorter`, as last judged.
    int sortLevel() const { return _sortLevel; }
    void setSortLevel(int level) { _sortLevel = level; }
    /// Whether the level is that of a set or a sequence.
    bool isMeld() const { return _sortLevel >= Sorter::LEVEL_SET_IMPURE && _sortLevel <= Sorter::LEVEL_SEQ; }
    /// Runs the `GroupSorter` now, and has the model judge again at the hand's next layout.
    void setDirty();
    /// Calls `draw` with the group, if it is a meld.
    void updateHighlight(const std::function<void(RummyLogicalGroupController&)>& draw);

    void appendChild(const Ref<BaseController>& card) override;
    void insertChild(const Ref<BaseController>& card, int index) override;
    void removeChild(const Ref<BaseController>& card) override;

protected:
    Ref<CardModel> createCardModel(const CardData& seed) const override;

private:
    /// Gives a card the joker mark of the hand. False while the group is not in a rummy hand.
    bool applyJokerMark(const Ref<BaseController>& card) const;

    Ref<GroupSorter> _groupSorter;
    int _sortLevel = Sorter::LEVEL_NONE;
};

} // namespace kardelo
