/*
 * Builds the parameters for discarding a card and for submitting the hand, and leaves the card
 * format to WireCard.
 */
#include "client/rummy/externals/sfs/requests/TableRequests.h"

#include "client/rummy/externals/sfs/WireCard.h"

namespace kardelo {

room::TypedObject DiscardRequest::parameters() const
{
    return {{"Card", WireCard::write(_card)}};
}

SubmitCardsRequest::SubmitCardsRequest(std::vector<CardList> groups, std::optional<CardData> finalDiscard,
                                       bool /*isMe*/, CardList unsubmitted, bool /*isForced*/)
    : CommandRequest(REQUEST_SUBMIT_CARDS), _groups(std::move(groups)), _finalDiscard(finalDiscard)
{
    // The loose cards go last, as one more group that is there even when empty.
    _groups.push_back(std::move(unsubmitted));
}

room::TypedObject SubmitCardsRequest::parameters() const
{
    // Without a final discard, a default CardData goes out under "Card".
    return {{"Slots", WireCard::writeGroups(_groups)}, {"Card", WireCard::write(_finalDiscard.value_or(CardData{}))}};
}

} // namespace kardelo
