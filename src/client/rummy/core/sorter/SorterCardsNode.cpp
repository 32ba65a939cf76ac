/*
 * Queues the cards of one rank by suit, in the order given, and hands them out one at a time until
 * the node is empty.
 */
#include "client/rummy/core/sorter/SorterCardsNode.h"

#include "client/common/utils/Guarded.h"
#include "client/rummy/core/model/CardModel.h"

#include <QStringList>

namespace kardelo {

SorterCardsNode::SorterCardsNode(int rank, const TripleList& cards) : _rank(rank)
{
    // `at()` throws for a suit outside 1 to 4.
    for (const CardTriple& card : cards)
        _suits.at(card.suit - 1).push_back(card);
}

// With no hearts but a spade and a club left, asking for suit 1 gives the spade. A suit outside 1
// to 4 throws in `hasCard` and does not reach the fallback.
std::optional<CardTriple> SorterCardsNode::getCard(int suit)
{
    const auto cards = hasCard(suit) ? _suits.begin() + (suit - 1)
                                     : std::ranges::find_if(_suits, [](const auto& each) { return !each.empty(); });
    if (cards == _suits.end())
        return std::nullopt;
    const CardTriple card = cards->front();
    cards->pop_front();
    return card;
}

QString SorterCardsNode::toString() const
{
    const QString contents = guarded("SorterCardNode.toString", [&]() -> QString {
        QStringList counts;
        for (size_t index = 0; index < _suits.size(); ++index)
            counts.append(QString("%1 %2s").arg(_suits[index].size()).arg(CardModel::suitSymbols[index]));
        return QString("%1, (%2").arg(CardModel::rankNames.at(_rank - 1), counts.join(", "));
    });
    return "[Rank - " + contents + ")]";
}

} // namespace kardelo
