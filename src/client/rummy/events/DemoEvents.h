#pragma once

#include "client/rummy/events/RummyEvent.h"

namespace kardelo {

/// The demo game begins.
class DemoStartEvent : public Notification<DemoStartEvent> {
public:
    DemoStartEvent() : Cloneable(DEMO_START) {}
};

/// The bot has sat down.
class DemoOppenentJoinedEvent : public Notification<DemoOppenentJoinedEvent> {
public:
    DemoOppenentJoinedEvent() : Cloneable(DEMO_OPPENENT_JOINED) {}
};

/// The player is to sort by sequences.
class DemoSortBySequenceEvent : public Notification<DemoSortBySequenceEvent> {
public:
    DemoSortBySequenceEvent() : Cloneable(SORT_BY_SEQUENCE) {}
};

/// The player is to sort by sets.
class DemoSortBySetEvent : public Notification<DemoSortBySetEvent> {
public:
    DemoSortBySetEvent() : Cloneable(SORT_BY_SET) {}
};

/// The bot plays.
class DemoBotTurn : public Notification<DemoBotTurn> {
public:
    DemoBotTurn() : Cloneable(BOT_TURN) {}
};

/// The player is to draw from the open pile.
class DemoPickOpenCardEvent : public Notification<DemoPickOpenCardEvent> {
public:
    DemoPickOpenCardEvent() : Cloneable(DEMO_PICK_OPEN_CARD) {}
};

/// The player is to draw from the closed deck.
class DemoPickClosedCardEvent : public Notification<DemoPickClosedCardEvent> {
public:
    DemoPickClosedCardEvent() : Cloneable(DEMO_PICK_CLOSE_CARD) {}
};

/// The player is to discard.
class DemoDiscardCardEvent : public Notification<DemoDiscardCardEvent> {
public:
    DemoDiscardCardEvent() : Cloneable(DEMO_DISCARD_CARD) {}
};

/// The player is to declare.
class DemoDeclareGameEvent : public Notification<DemoDeclareGameEvent> {
public:
    DemoDeclareGameEvent() : Cloneable(DEMO_DECLARE_GAME) {}
};

} // namespace kardelo
