#pragma once

#include "client/rummy/core/sorter/Sorter.h"

namespace kardelo {

/// Keeps the valid groups that do not split into more pure sequences, and cuts the rest of each suit into runs.
class SeqSorter : public Sorter {
public:
    using Sorter::Sorter;

    Grouping sort() override;

private:
    /// Splits the cards, taken in the given order, if that gives more pure sequences than leaving them together.
    static Grouping breakTheGroup(const TripleList& cards);
};

} // namespace kardelo
