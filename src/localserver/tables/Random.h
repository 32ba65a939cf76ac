#pragma once

#include <random>
#include <vector>

namespace kardelo::server {

/// Seeded chance. It avoids the standard distributions, whose results differ between libraries.
class Random {
public:
    explicit Random(unsigned seed) : _engine(seed) {}

    int below(std::size_t limit) { return int(_engine() % limit); }
    /// A source of its own, so that one table's shuffles do not depend on what other tables do.
    Random branch() { return Random(unsigned(_engine())); }

    template<class T>
    T pick(const std::vector<T>& items)
    {
        return items.at(below(items.size()));
    }

    template<class T>
    void shuffle(std::vector<T>& items)
    {
        for (std::size_t count = items.size(); count > 1; --count)
            std::swap(items[count - 1], items[below(count)]);
    }

private:
    std::mt19937 _engine;
};

} // namespace kardelo::server
