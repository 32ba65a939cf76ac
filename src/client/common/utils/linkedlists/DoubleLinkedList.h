#pragma once

#include "client/common/interfaces/IDoubleLinkedListItem.h"
#include "client/common/utils/linkedlists/LinkedListBase.h"

namespace kardelo {

/// A circular, doubly linked list of `IDoubleLinkedListItem`s. An item that is alone in it has no links.
class DoubleLinkedList : public LinkedListBase {
public:
    /// Empty for fewer than two items.
    Item tail() const;
    QString toString() const;

    void append(const Item& item) override;
    void prepend(const Item& item) override;
    /// The head stays the head, so an item that goes before it becomes the tail.
    void insertBefore(const Item& item, const Item& refItem) override;
    void remove(const Item& item) override;

protected:
    Ref<LinkedListBase> makeEmpty() const override { return make<DoubleLinkedList>(); }
    void linkAfter(const Item& item, const Item& refItem) override;
    void clearLinks(const Item& item) override;

private:
    void linkAtEnd(const Item& item);
};

} // namespace kardelo
