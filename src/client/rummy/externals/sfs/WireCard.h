#pragma once

#include "client/rummy/core/model/CardData.h"
#include "runtime/core/Ref.h"
#include "runtime/room/TypedObject.h"

namespace kardelo {
class KardeloCardModel;
}

/// A card as it travels: an object with "Suit" and "Rank", counted from 0 where the client counts from 1, and -1 for
/// both when there is no card. Reading throws on a missing key, a wrong type or a card that does not exist.
namespace kardelo::WireCard {

/// "No card" reads as the card of rank 0 and suit 0.
Ref<KardeloCardModel> read(const room::TypedObject& card);
/// The flat form, in which the two numbers stand in the response itself.
Ref<KardeloCardModel> fromNumbers(int wireSuit, int wireRank);
/// A hand, in which "no card" has no place.
std::vector<Ref<KardeloCardModel>> readCards(const room::TypedArray& cards);
/// A "Slots" array: the "Sequence" of each of its groups.
std::vector<CardList> readGroups(const room::TypedArray& groups);

room::TypedObject write(const CardData& card);
/// An empty reference is written as "no card".
room::TypedObject write(const Ref<KardeloCardModel>& card);
/// A "Slots" array of the groups that are not empty, numbered from 0 by "SlotID".
room::TypedArray writeGroups(const std::vector<CardList>& groups);

} // namespace kardelo::WireCard
