/*
 * Keeps the order of a list in the items' own next links, while `_owned` holds the references that
 * keep the items alive. Both must change together: whatever is linked in is adopted, and whatever
 * is taken out is released. The walks all go through `find`, which ends at a null link or on
 * coming round to the head, so they serve straight and circular lists alike. The public operations
 * check their arguments before they enter `guarded`.
 */
#include "client/common/utils/linkedlists/LinkedListBase.h"

#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"

namespace kardelo {

namespace {

void refuse(const char* operation, const char* reason)
{
    Utilities::logError(QString(operation) + ":: " + reason, nullptr, Utilities::ERROR_SEVERE_FATAL);
}

} // namespace

int LinkedListBase::length() const
{
    int count = 0;
    guarded("LinkedListBase.length", [&] { forEach([&](const Item&) { ++count; }); });
    return count;
}

int LinkedListBase::indexOf(const Item& item) const
{
    // On a miss the index has still counted up, to 2 in a list of three, so only `found` tells a
    // hit from a miss.
    int index = -1;
    const Item found = guarded("LinkedListBase.indexOf", [&] {
        return find([&](const Item& other) {
            ++index;
            return other == item;
        });
    });
    return found ? index : -1;
}

void LinkedListBase::append(const Item& item)
{
    requireItem("LinkedListBase.append", item);
    guarded("LinkedListBase.append", [&] {
        // The last item is the one with a null next link. An empty list has none, and the new item
        // becomes the head.
        if (const Item last = itemBefore(nullptr))
            last->setNext(item);
        else
            _head = item;
        adopt(item);
    });
}

void LinkedListBase::prepend(const Item& item)
{
    requireItem("LinkedListBase.prepend", item);
    guarded("LinkedListBase.prepend", [&] {
        // The link has to be set before `_head` changes, or the item would point to itself.
        item->setNext(_head);
        _head = item;
        adopt(item);
    });
}

void LinkedListBase::insertAt(const Item& item, int position)
{
    requireItem("LinkedListBase.insertAt", item);
    guarded(tag("insertAt"), [&] {
        // This test comes first, so an empty list appends whatever the position. In A, B, C,
        // position 2 links the item after B, which is `itemAt(1)`.
        if (position >= length())
            append(item);
        else if (position < 1)
            prepend(item);
        else
            linkAfter(item, itemAt(position - 1));
    });
}

void LinkedListBase::insertAfter(const Item& item, const Item& refItem)
{
    requireItem("LinkedListBase.insertAfter", item);
    requireReference("LinkedListBase.insertAfter", refItem);
    // Unlike `insertBefore`, this does not look `refItem` up, so it has to be an item of this
    // list.
    guarded(tag("insertAfter"), [&] { linkAfter(item, refItem); });
}

void LinkedListBase::insertBefore(const Item& item, const Item& refItem)
{
    requireItem("LinkedListBase.insertBefore", item);
    requireReference("LinkedListBase.insertBefore", refItem);
    guarded("LinkedListBase.insertBefore", [&] {
        // The head has no predecessor to link after. A `refItem` that is not in the list leaves
        // the list as it was.
        if (refItem == _head)
            prepend(item);
        else if (const Item before = itemBefore(refItem))
            linkAfter(item, before);
    });
}

void LinkedListBase::remove(const Item& item)
{
    requireItem("LinkedListBase.remove", item);
    requireNotEmpty("LinkedListBase.remove");
    guarded("LinkedListBase.remove", [&] {
        // The argument may be the very reference that `head()` returns, and would then change
        // along with `_head`. The copy also keeps the item alive through `release`.
        const Item removed = item;
        if (removed == _head)
            _head = removed->next();
        else if (const Item before = itemBefore(removed))
            before->setNext(removed->next());
        else
            return;
        // This comes last because it clears the next link that the steps above still read.
        release(removed);
    });
}

void LinkedListBase::cleanUp()
{
    guarded(tag("cleanUp"), [&] {
        forEach([&](const Item& item) {
            item->cleanUp();
            release(item);
        });
        _head = nullptr;
    });
}

Ref<LinkedListBase> LinkedListBase::clone() const
{
    const Ref<LinkedListBase> copy = makeEmpty();
    guarded(tag("clone"), [&] {
        // Remembering the last twin saves a walk from the head for each item. Only the first twin
        // needs `append`, which sets the head.
        Item last;
        forEach([&](const Item& item) {
            const Item twin = item->clone();
            if (last)
                copy->linkAfter(twin, last);
            else
                copy->append(twin);
            last = twin;
        });
    });
    return copy;
}

void LinkedListBase::linkAfter(const Item& item, const Item& refItem)
{
    // The item takes over the successor before `refItem` lets go of it; the other way round it
    // would link to itself.
    item->setNext(refItem->next());
    refItem->setNext(item);
    adopt(item);
}

void LinkedListBase::clearLinks(const Item& item)
{
    item->setNext(nullptr);
}

void LinkedListBase::forEach(const std::function<void(const Item&)>& visit) const
{
    find([&](const Item& item) {
        visit(item);
        return false;
    });
}

LinkedListBase::Item LinkedListBase::find(const std::function<bool(const Item&)>& matches) const
{
    for (Item item = _head; item;) {
        // The next item is read before the visit, since the visitor may clear the link, as
        // `cleanUp` does.
        const Item next = item->next();
        if (matches(item))
            return item;
        item = next == _head ? nullptr : next;
    }
    return nullptr;
}

LinkedListBase::Item LinkedListBase::itemAt(int position) const
{
    // The position counts down to 0 at the wanted item. A position past the end gives null.
    return find([&](const Item&) { return position-- == 0; });
}

LinkedListBase::Item LinkedListBase::itemBefore(const Item& item) const
{
    return find([&](const Item& other) { return other->next() == item; });
}

void LinkedListBase::release(const Item& item)
{
    clearLinks(item);
    _owned.erase(item.identity());
}

void LinkedListBase::requireItem(const char* operation, const Item& item)
{
    if (!item)
        refuse(operation, "Supplied item is null");
}

void LinkedListBase::requireReference(const char* operation, const Item& refItem) const
{
    if (!refItem)
        refuse(operation, "Supplied refItem is null");
    requireNotEmpty(operation);
}

void LinkedListBase::requireNotEmpty(const char* operation) const
{
    if (!_head)
        refuse(operation, "Not applicable for an empty list");
}

} // namespace kardelo
