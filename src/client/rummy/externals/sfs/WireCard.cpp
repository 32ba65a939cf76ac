/*
 * Translates cards between room objects and the client's models and lists. Whatever is read passes
 * the range check in existingCard, except the "no card" pair, which only the single-card readers
 * accept. Writing does no check of its own.
 */
#include "client/rummy/externals/sfs/WireCard.h"

#include "client/rummy/coreextensions/rummygame/model/KardeloCardModel.h"

namespace kardelo::WireCard {

namespace {

constexpr int NO_CARD = -1;

CardData existingCard(int wireSuit, int wireRank)
{
    // The bounds are the client's highest values, which lie one above the wire's, hence "less
    // than": wire rank RANK_K - 1 passes and becomes RANK_K, while RANK_K itself throws.
    const bool exists =
        wireSuit >= 0 && wireSuit < CardModel::SUIT_CLUB && wireRank >= 0 && wireRank < CardModel::RANK_K;
    if (!exists)
        throw Error(QString("There is no card of suit %1 and rank %2").arg(wireSuit).arg(wireRank));
    return {wireSuit + 1, wireRank + 1};
}

CardList existingCards(const room::TypedArray& cards)
{
    CardList list;
    for (const room::TypedValue& item : cards) {
        const room::TypedObject& card = item.asObject();
        list.push_back(existingCard(card.getInt("Suit"), card.getInt("Rank")));
    }
    return list;
}

Ref<KardeloCardModel> modelOf(const CardData& card)
{
    return make<KardeloCardModel>(rankOf(card), suitOf(card));
}

} // namespace

Ref<KardeloCardModel> read(const room::TypedObject& card)
{
    return fromNumbers(card.getInt("Suit"), card.getInt("Rank"));
}

Ref<KardeloCardModel> fromNumbers(int wireSuit, int wireRank)
{
    // Both numbers must be -1 to mean "no card". A pair such as suit -1 and rank 3 goes on to
    // existingCard and throws.
    return modelOf(wireSuit == NO_CARD && wireRank == NO_CARD ? CardData{} : existingCard(wireSuit, wireRank));
}

std::vector<Ref<KardeloCardModel>> readCards(const room::TypedArray& cards)
{
    std::vector<Ref<KardeloCardModel>> models;
    // The whole hand is checked before the first model is made, so one bad card throws and no
    // partial hand is returned.
    for (const CardData& card : existingCards(cards))
        models.push_back(modelOf(card));
    return models;
}

std::vector<CardList> readGroups(const room::TypedArray& groups)
{
    std::vector<CardList> lists;
    for (const room::TypedValue& group : groups)
        lists.push_back(existingCards(group.asObject().getArray("Sequence")));
    return lists;
}

room::TypedObject write(const CardData& card)
{
    // The empty card, with suit 0 and rank 0, comes out as -1 and -1 without a special case.
    return {{"Suit", suitOf(card) - 1}, {"Rank", rankOf(card) - 1}};
}

room::TypedObject write(const Ref<KardeloCardModel>& card)
{
    return write(card ? card->data() : CardData{});
}

room::TypedArray writeGroups(const std::vector<CardList>& groups)
{
    room::TypedArray written;
    for (const CardList& group : groups) {
        if (group.empty())
            continue;
        room::TypedArray sequence;
        for (const CardData& card : group)
            sequence.add(write(card));
        // The id is the number of groups written so far, so skipped groups leave no gap: a full,
        // an empty and a full group get 0, none and 1.
        written.add(room::TypedObject{{"SlotID", written.size()}, {"Sequence", std::move(sequence)}});
    }
    return written;
}

} // namespace kardelo::WireCard
