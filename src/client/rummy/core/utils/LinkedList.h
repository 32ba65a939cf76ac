#pragma once

#include <algorithm>
#include <vector>

namespace kardelo {

/// An ordered list of references that refuses nothing: reading past its end gives an empty reference, and removing
/// what is not there changes nothing.
template<class T>
class LinkedList {
public:
    LinkedList() = default;
    explicit LinkedList(std::vector<T> items) : _items(std::move(items)) {}

    void append(T item) { _items.push_back(std::move(item)); }
    void insertAtPos(T item, int pos)
    {
        _items.insert(_items.begin() + std::clamp(pos, 0, getSize()), std::move(item));
    }

    void remove(const T& item) { removeAt(getPos(item)); }
    void removeFromPos(int pos) { removeAt(pos); }
    T removeLastElement() { return removeAt(getSize() - 1); }
    T removeAt(int pos)
    {
        T item = getAtPos(pos);
        if (has(pos))
            _items.erase(_items.begin() + pos);
        return item;
    }

    T getAtPos(int pos) const { return has(pos) ? _items[pos] : T(); }
    T getLast() const { return getAtPos(getSize() - 1); }
    int getSize() const { return int(_items.size()); }
    /// The position of the first occurrence, or -1.
    int getPos(const T& item) const
    {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : int(found - begin());
    }

    LinkedList clone() const { return *this; }
    void destroy() { _items = {}; }

    /// Sorts ascending by what `key` gives for each item. Equal items keep their order.
    template<class Key>
    void sortOn(Key key)
    {
        std::ranges::stable_sort(_items, {}, key);
    }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    bool has(int pos) const { return pos >= 0 && pos < getSize(); }

    std::vector<T> _items;
};

} // namespace kardelo
