/*
 * Reads a group's cards from its child models, and edits the separate list of seeds within its
 * bounds.
 */
#include "client/rummy/core/model/GroupModel.h"

#include "client/rummy/core/model/CardModel.h"

namespace kardelo {

CardList GroupModel::cardData() const
{
    CardList cards;
    for (const auto& child : children())
        cards.push_back(child.cast<CardModel>()->data());
    return cards;
}

std::optional<CardData> GroupModel::getCardAtPos(int index) const
{
    if (index < 0 || index >= getSize())
        return std::nullopt;
    return _seeds[index];
}

void GroupModel::addToPosition(int index, const CardData& card)
{
    // An index outside the list is clamped: with three seeds, 9 appends the card and -1 puts it
    // first.
    _seeds.insert(_seeds.begin() + std::clamp(index, 0, getSize()), card);
}

void GroupModel::removeCard(int index)
{
    if (getCardAtPos(index))
        _seeds.erase(_seeds.begin() + index);
}

} // namespace kardelo
