/*
 * Picks the sorter for a kind, and supplies the sorts with their input: `readGroups` fetches the
 * hand's groups, and `triplesOf` turns one group into plain values. A sort calls `readGroups`
 * first, so a missing joker stops it before it compares any level.
 */
#include "client/rummy/core/sorter/Sorter.h"

#include "client/rummy/core/controller/CardController.h"
#include "client/rummy/core/sorter/NewSorter.h"
#include "client/rummy/core/sorter/SeqSorter.h"
#include "client/rummy/core/sorter/SetSorter.h"
#include "client/rummy/core/sorter/SortTypes.h"
#include "client/rummy/coreextensions/rummygame/controller/RummyHandCardsController.h"

namespace kardelo {

Ref<Sorter> Sorter::create(int kind, const Ref<RummyHandCardsController>& hand)
{
    if (kind == SortTypes::SET)
        return make<SetSorter>(hand);
    if (kind == SortTypes::MERGED)
        return make<NewSorter>(hand);
    return make<SeqSorter>(hand);
}

// The hand is held weakly, so the sorter does not keep it alive, and it must still exist when
// `sort()` runs.
Sorter::Sorter(const Ref<RummyHandCardsController>& hand) : _hand(hand) {}

const std::vector<Ref<RummyLogicalGroupController>>& Sorter::readGroups()
{
    if (!RummyHandCardsController::joker())
        throw Error("There is no open joker");
    // Each call replaces this list, and callers get a reference to it, so a second call changes
    // what an earlier caller is looking at.
    _oldGroups = _hand->childrenAs<RummyLogicalGroupController>();
    return _oldGroups;
}

TripleList Sorter::triplesOf(const RummyLogicalGroupController& group)
{
    TripleList triples;
    for (const auto& card : group.cards()) {
        const auto model = card->getModel();
        if (!model->isValid())
            throw Error(QString("There is no card of suit %1 and rank %2").arg(model->suit()).arg(model->rank()));
        triples.push_back({model->suit(), model->rank(), card->id()});
    }
    return triples;
}

} // namespace kardelo
