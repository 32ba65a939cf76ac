#pragma once

#include "runtime/core/Event.h"

namespace kardelo {

struct RummyPlayerInfo;

/// An event as one line: its type and then its whole payload, such as "TurnComplete(false, 8_Club, 2)".
QString textOf(const Event& event);
QString textOf(const RummyPlayerInfo& buddy);

/// The type of every event that the game server's link can raise.
const QStringList& serverEventTypes();

} // namespace kardelo
