#pragma once

#include "client/rummy/core/sorter/Sorter.h"

namespace kardelo {

/// Keeps the sequences, and gathers every other card by rank.
class SetSorter : public Sorter {
public:
    using Sorter::Sorter;

    Grouping sort() override;
};

} // namespace kardelo
