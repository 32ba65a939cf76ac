#pragma once

#include "client/rummy/core/controller/CardController.h"

namespace kardelo {

/// One group as it stood when a drag began. It holds the cards themselves, so restoring it makes no new ones.
class LogicalGroupSnapshot {
public:
    explicit LogicalGroupSnapshot(bool isSorted) : _isSorted(isSorted) {}

    bool isSorted() const { return _isSorted; }
    void setIsSorted(bool isSorted) { _isSorted = isSorted; }

    void appendCard(const Ref<CardController>& card) { _cards.append(card); }
    int getNumCards() const { return _cards.getSize(); }
    Ref<CardController> getCardAtPos(int index) const { return _cards.getAtPos(index); }
    const LinkedList<Ref<CardController>>& cards() const { return _cards; }

private:
    bool _isSorted;
    LinkedList<Ref<CardController>> _cards;
};

} // namespace kardelo
