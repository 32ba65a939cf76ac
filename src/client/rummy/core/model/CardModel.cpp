/*
 * Holds a card's value behind a pointer that is never null, and looks its names up in the fixed
 * tables.
 */
#include "client/rummy/core/model/CardModel.h"

namespace kardelo {

namespace {

template<std::size_t Size>
QString nameOf(int code, const std::array<const char*, Size>& names)
{
    // Codes count from 1, so rank 11 reads index 10, "J"; 0 and 14 give an empty string instead of
    // a read outside the table.
    return code >= 1 && code <= int(Size) ? QString::fromUtf8(names[code - 1]) : QString();
}

} // namespace

CardModel::CardModel(const CardData& data) : _data(std::make_shared<CardData>(data)) {}

CardModel::CardModel(std::shared_ptr<CardData> data) : _data(std::move(data))
{
    // The getters and `update` dereference the pointer unchecked, so null is refused here.
    if (!_data)
        throw Error("A card needs a suit and a rank");
}

bool CardModel::isValid(const CardData& card)
{
    return suitOf(card) >= SUIT_HEART && suitOf(card) <= SUIT_CLUB && rankOf(card) >= RANK_A && rankOf(card) <= RANK_K;
}

QString CardModel::rankName() const
{
    return nameOf(rank(), rankNames);
}

QString CardModel::suitName() const
{
    return nameOf(suit(), suitNames);
}

QString CardModel::identifier() const
{
    return rankName() + '_' + suitName();
}

QString CardModel::toString() const
{
    return rankName() + ' ' + nameOf(suit(), suitSymbols);
}

} // namespace kardelo
