#pragma once

#include "client/rummy/core/model/CardData.h"
#include "client/rummy/externals/sfs/requests/RummyRequest.h"
#include "runtime/core/Ref.h"

namespace kardelo {

// The moves of a game. A show and a drop are plain requests: `REQUEST_SHOW` and `REQUEST_DROP`.

class KardeloCardModel;

/// Draws a card. From the closed deck, the answer is "NewCardReceived".
class PickCardRequest : public CommandRequest {
public:
    static constexpr int FROM_DECK = 0;
    static constexpr int FROM_DISCARD_PILE = 1;

    explicit PickCardRequest(int pile) : CommandRequest(REQUEST_PICK_CARD), _pile(pile) {}

private:
    room::TypedObject parameters() const override { return {{"pickedfrom", _pile}}; }

    int _pile;
};

/// Ends the turn by putting a card on the open pile.
class DiscardRequest : public CommandRequest {
public:
    explicit DiscardRequest(Ref<KardeloCardModel> card) : CommandRequest(REQUEST_DISCARD_CARD), _card(std::move(card))
    {
    }

private:
    room::TypedObject parameters() const override;

    Ref<KardeloCardModel> _card;
};

/// Lays down the hand after a show. The server knows whose show it is and whether time ran out, so neither flag is
/// sent.
class SubmitCardsRequest : public CommandRequest {
public:
    SubmitCardsRequest(std::vector<CardList> groups, std::optional<CardData> finalDiscard, bool isMe = false,
                       CardList unsubmitted = {}, bool isForced = false);

private:
    room::TypedObject parameters() const override;

    std::vector<CardList> _groups;
    std::optional<CardData> _finalDiscard;
};

/// Tells the demo game that the hand was sorted by sequence.
class DemoSortSeqRequest : public CommandRequest {
public:
    explicit DemoSortSeqRequest(int criterion) : CommandRequest(DEMO_SORT_SEQ), _criterion(criterion) {}

private:
    room::TypedObject parameters() const override { return {{"sortcriteria", _criterion}}; }

    int _criterion;
};

/// Tells the demo game that the hand was sorted by set. Both sorts share one command.
class DemoSortSetRequest : public CommandRequest {
public:
    explicit DemoSortSetRequest(int criterion) : CommandRequest(DEMO_SORT_SET), _criterion(criterion) {}

    QString ExtensionRequestString() const override { return DEMO_SORT_SEQ; }

private:
    room::TypedObject parameters() const override { return {{"sortcriteria", _criterion}}; }

    int _criterion;
};

} // namespace kardelo
