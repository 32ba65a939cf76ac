#pragma once

#include <array>
#include <vector>

namespace kardelo {

/// A card as a plain value: {suit, rank}, both counted from 1.
using CardData = std::array<int, 2>;
/// The cards of one group, in order.
using CardList = std::vector<CardData>;

constexpr int suitOf(const CardData& card)
{
    return card[0];
}

constexpr int rankOf(const CardData& card)
{
    return card[1];
}

} // namespace kardelo
