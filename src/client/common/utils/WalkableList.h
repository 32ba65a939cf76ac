#pragma once

#include <algorithm>
#include <vector>

namespace kardelo {

/// An ordered list that may change while it is walked: the walk reaches what is appended and passes over nothing.
template<class T>
class WalkableList {
public:
    const std::vector<T>& items() const { return _items; }

    void append(T item) { _items.push_back(std::move(item)); }

    template<class Predicate>
    void removeIf(Predicate matches)
    {
        _next -= std::count_if(_items.begin(), _items.begin() + _next, matches);
        std::erase_if(_items, matches);
    }

    template<class Visitor>
    void walk(Visitor visit)
    {
        for (_next = 0; _next < _items.size();)
            visit(T(_items[_next++]));
    }

private:
    std::vector<T> _items;
    std::size_t _next = 0;
};

} // namespace kardelo
