#pragma once

#include "client/rummy/core/sorter/Sorter.h"

namespace kardelo {

class DoubleLinkedList;

/// The trial sort behind `SortTypes::MERGED`: keeps every valid group, and gathers the other cards by rank.
class NewSorter : public Sorter {
public:
    using Sorter::Sorter;

    Grouping sort() override;

    /// The gathered cards as thirteen `SorterCardsNode`s, from ace to king. Empty until a hand has been sorted.
    const Ref<DoubleLinkedList>& nodes() const { return _nodes; }

private:
    Ref<DoubleLinkedList> _nodes;
};

} // namespace kardelo
