#pragma once

#include "client/common/interfaces/ILinkedListItem.h"

#include <functional>
#include <unordered_map>

namespace kardelo {

/// A singly linked list of items that carry their own links.
///
/// A missing argument, or an empty list where one makes no sense, throws. What an item throws is only logged.
class LinkedListBase : public Object, public ICleanable {
public:
    using Item = Ref<ILinkedListItem>;

    const Item& head() const { return _head; }
    int length() const;
    /// -1 when the item is not in the list.
    int indexOf(const Item& item) const;

    virtual void append(const Item& item);
    virtual void prepend(const Item& item);
    /// A position outside the list means the nearer end.
    void insertAt(const Item& item, int position);
    void insertAfter(const Item& item, const Item& refItem);
    virtual void insertBefore(const Item& item, const Item& refItem);
    virtual void remove(const Item& item);

    /// Cleans every item up, unlinks it and empties the list.
    void cleanUp() override;
    /// A list of the same class that holds a clone of each item.
    Ref<LinkedListBase> clone() const;

protected:
    /// What a list of another shape does differently.
    virtual Ref<LinkedListBase> makeEmpty() const { return make<LinkedListBase>(); }
    virtual void linkAfter(const Item& item, const Item& refItem);
    virtual void clearLinks(const Item& item);

    /// Visits the items from the head on. The visitor may clear the links of the item that it is given.
    void forEach(const std::function<void(const Item&)>& visit) const;
    Item find(const std::function<bool(const Item&)>& matches) const;
    Item itemAt(int position) const;
    void adopt(const Item& item) { _owned[item.identity()] = item; }
    void release(const Item& item);

    /// The name under which an operation's errors are logged.
    QString tag(const char* operation) const { return className() + '.' + operation; }
    static void requireItem(const char* operation, const Item& item);
    void requireReference(const char* operation, const Item& refItem) const;
    void requireNotEmpty(const char* operation) const;

    Item _head;

private:
    Item itemBefore(const Item& item) const;

    /// The links are weak, since a circle of strong ones would never be freed.
    std::unordered_map<const Object*, Item> _owned;
};

} // namespace kardelo
