/*
 * Sends the stakes as an array in the caller's order, beside the game length.
 */
#include "client/rummy/externals/sfs/requests/RoomRequests.h"

namespace kardelo {

room::TypedObject FindTableRequest::parameters() const
{
    room::TypedArray stakes;
    for (const int stake : _stakeValues)
        stakes.add(stake);
    return {{"stakeValues", stakes}, {"timetospend", _timeToSpend}};
}

} // namespace kardelo
