#pragma once

#include "client/common/interfaces/IDoubleLinkedListItem.h"
#include "client/rummy/core/sorter/Sorter.h"

#include <deque>
#include <optional>

namespace kardelo {

/// The cards of one rank, parted by suit.
class SorterCardsNode : public Object, public IDoubleLinkedListItem {
public:
    SorterCardsNode(int rank, const TripleList& cards);

    int rank() const { return _rank; }
    bool hasCard(int suit) const { return !_suits.at(suit - 1).empty(); }
    /// Takes out the earliest card of that suit, or else of the first suit that has one.
    std::optional<CardTriple> getCard(int suit);

    /// A node links only to its own kind; any other item leaves the link empty.
    Ref<ILinkedListItem> previous() const override { return Ref<SorterCardsNode>(_previous); }
    void setPrevious(const Ref<ILinkedListItem>& item) override { _previous = item.as<SorterCardsNode>(); }
    Ref<ILinkedListItem> next() const override { return Ref<SorterCardsNode>(_next); }
    void setNext(const Ref<ILinkedListItem>& item) override { _next = item.as<SorterCardsNode>(); }

    /// A card is in one node only, so there are no copies.
    Ref<ILinkedListItem> clone() const override { return nullptr; }
    void cleanUp() override {}
    /// Such as "[Rank - J, (1 ♥s, 0 ♠s, 2 ♦s, 0 ♣s)]".
    QString toString() const override;

private:
    int _rank;
    std::array<std::deque<CardTriple>, 4> _suits;
    WeakRef<SorterCardsNode> _previous;
    WeakRef<SorterCardsNode> _next;
};

} // namespace kardelo
