/*
 * Turns the friend list into an array of name and id objects; an empty list sends an empty array.
 */
#include "client/rummy/externals/sfs/requests/FriendRequests.h"

namespace kardelo {

room::TypedObject SetDefaultFriendsRequest::parameters() const
{
    room::TypedArray friends;
    for (const FriendInfo& one : _friends)
        friends.add(room::TypedObject{{"Name", one.FacebookName}, {"FacebookID", one.FacebookID}});
    return {{"Friends", friends}};
}

} // namespace kardelo
