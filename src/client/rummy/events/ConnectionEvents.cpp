/*
 * Turns the reason for a lost link into a message, which stays empty after a manual close.
 */
#include "client/rummy/events/ConnectionEvents.h"

#include "runtime/room/RoomEvents.h"

namespace kardelo {

namespace {

using Link = room::ConnectionEvent;

// Each text brings its own punctuation, as it is appended directly: "Connection lost" becomes
// "Connection lost.\nYou have been kicked".
constexpr std::pair<const char*, const char*> EXPLANATIONS[] = {
    {Link::REASON_IDLE, ".\nYou have exceeded the maximum user idle time"},
    {Link::REASON_KICK, ".\nYou have been kicked"},
    {Link::REASON_BAN, ".\nYou have been banned"},
    {Link::REASON_UNKNOWN, " due to unknown reason.\nPlease check the server-side log"},
};

} // namespace

ConnectionLostEvent::ConnectionLostEvent(const QString& reason) : Cloneable(SFS_CONNECTION_LOST)
{
    if (reason == Link::REASON_MANUAL)
        return;
    _message = "Connection lost";
    for (const auto& [knownReason, explanation] : EXPLANATIONS) {
        // A reason that is not in the table adds nothing, leaving "Connection lost".
        if (reason == knownReason)
            _message += explanation;
    }
}

} // namespace kardelo
