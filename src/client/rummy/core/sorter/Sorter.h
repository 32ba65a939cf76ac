#pragma once

#include "client/common/interfaces/ICleanable.h"
#include "client/rummy/core/model/CardData.h"
#include "runtime/core/EventDispatcher.h"

namespace kardelo {

class RummyHandCardsController;
class RummyLogicalGroupController;

/// A card as the sorts see it: its value, and the id by which the hand finds its controller again.
struct CardTriple {
    int suit;
    int rank;
    unsigned id;
};
using TripleList = std::vector<CardTriple>;
using Grouping = std::vector<TripleList>;

/// The base of the automatic sorts, which propose a new grouping and move nothing; and the levels of a group.
class Sorter : public EventDispatcher, public ICleanable {
public:
    /// Compared by value: above `LEVEL_NONE` a group is valid, and above `LEVEL_SET` it is a sequence.
    static constexpr int LEVEL_NONE = 0;
    static constexpr int LEVEL_SET_IMPURE = 1;
    static constexpr int LEVEL_SET = 2;
    static constexpr int LEVEL_SEQ_IMPURE = 3;
    static constexpr int LEVEL_SEQ = 4;
    static constexpr int LEVEL_JOKERS = 5;

    /// The sorter for one of `SortTypes`. An unknown kind sorts by sequence.
    static Ref<Sorter> create(int kind, const Ref<RummyHandCardsController>& hand);

    explicit Sorter(const Ref<RummyHandCardsController>& hand);

    virtual Grouping sort() { return {}; }
    void cleanUp() override {}

protected:
    /// Remembers the hand's groups and returns them. Throws without an open joker, since no level means anything then.
    const std::vector<Ref<RummyLogicalGroupController>>& readGroups();
    /// Throws for a card that does not exist, so that the suits and ranks returned are safe to index with.
    static TripleList triplesOf(const RummyLogicalGroupController& group);

private:
    WeakRef<RummyHandCardsController> _hand;
    std::vector<Ref<RummyLogicalGroupController>> _oldGroups;
};

} // namespace kardelo
