#include "client/common/utils/linkedlists/DoubleLinkedList.h"

#include "client/common/utils/Guarded.h"

namespace kardelo {

namespace {

using Item = LinkedListBase::Item;

/// The neighbours in the circle, where an item without links is its own neighbour.
Item following(const Item& item)
{
    const Item next = item->next();
    return next ? next : item;
}

Item preceding(const Item& item)
{
    const Item previous = item.cast<IDoubleLinkedListItem>()->previous();
    return previous ? previous : item;
}

void join(const Item& first, const Item& second)
{
    second.cast<IDoubleLinkedListItem>()->setPrevious(first);
    first->setNext(second);
}

} // namespace

Item DoubleLinkedList::tail() const
{
    return _head ? _head.cast<IDoubleLinkedListItem>()->previous() : nullptr;
}

QString DoubleLinkedList::toString() const
{
    QString text = "DoubleLinkedList - [";
    forEach([&](const Item& item) { text += item->toString() + " -> "; });
    return text.chopped(1) + ']';
}

void DoubleLinkedList::append(const Item& item)
{
    requireItem("DoubleLinkedList.append", item);
    guarded("DoubleLinkedList.append", [&] { linkAtEnd(item); });
}

void DoubleLinkedList::prepend(const Item& item)
{
    requireItem("LinkedListBase.prepend", item);
    guarded("DoubleLinkedList.prepend", [&] {
        linkAtEnd(item);
        _head = item;
    });
}

void DoubleLinkedList::insertBefore(const Item& item, const Item& refItem)
{
    requireItem("DoubleLinkedList.insertBefore", item);
    requireReference("DoubleLinkedList.insertBefore", refItem);
    guarded("DoubleLinkedList.insertBefore", [&] { linkAfter(item, preceding(refItem)); });
}

void DoubleLinkedList::remove(const Item& item)
{
    requireItem("DoubleLinkedList.remove", item);
    requireNotEmpty("DoubleLinkedList.remove");
    guarded("DoubleLinkedList.remove", [&] {
        if (indexOf(item) < 0)
            return;
        const Item removed = item;
        const Item before = preceding(removed);
        const Item after = following(removed);
        if (before == after)
            clearLinks(after);
        else
            join(before, after);
        if (removed == _head)
            _head = after == removed ? nullptr : after;
        release(removed);
    });
}

void DoubleLinkedList::linkAfter(const Item& item, const Item& refItem)
{
    const Item follower = following(refItem);
    join(refItem, item);
    join(item, follower);
    adopt(item);
}

void DoubleLinkedList::clearLinks(const Item& item)
{
    item->setNext(nullptr);
    item.cast<IDoubleLinkedListItem>()->setPrevious(nullptr);
}

void DoubleLinkedList::linkAtEnd(const Item& item)
{
    if (_head) {
        linkAfter(item, preceding(_head));
    } else {
        _head = item;
        adopt(item);
    }
}

} // namespace kardelo
