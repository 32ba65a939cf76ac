/*
 * Holds the current player as a social network user, together with lists of friends. Initializing
 * needs the global player to be set, because it copies the id and builds the user from it.
 * Requests for a user are answered through listeners on that user's own completion, not by a
 * return value.
 */
#include "client/common/socialnetworks/SocialNetworkConnector.h"

#include "client/common/OrvaneGlobal.h"
#include "client/common/classes/GamePlayer.h"
#include "client/common/socialnetworks/SocialNetworkEvent.h"
#include "client/common/utils/Utilities.h"
#include "runtime/core/Static.h"

#include <algorithm>

namespace kardelo {

Ref<SocialNetworkConnector> SocialNetworkConnector::getInstance()
{
    static Static<SocialNetworkConnector> instance;
    return &*instance;
}

void SocialNetworkConnector::initialize()
{
    if (_initialized)
        return;
    _userId = OrvaneGlobal::get().player->id();
    _initialized = true;
    connect();
}

void SocialNetworkConnector::connect()
{
    const GamePlayer& player = *OrvaneGlobal::get().player;
    _user = make<SocialNetworkUser>(player.id(), player.name(), player.firstName(), player.lastName());
    // Connecting again starts all four lists from empty.
    _friends = _allFriends = _appFriends = _nonAppFriends = {};
}

void SocialNetworkConnector::completeInit()
{
    dispatchEvent(SocialNetworkEvent(SocialNetworkEvent::INIT_COMPLETE));
}

void SocialNetworkConnector::getUserById(const QString& userId, const SocialNetworkUser::Listener& listener)
{
    const auto found = std::ranges::find_if(_friends, [&](const auto& user) { return user->id() == userId; });
    // The player's own id wins over a match among the friends. For an unknown id there is only a
    // log line, and the listener is not called.
    if (userId == _userId)
        _user->addInitCompleteListener(listener);
    else if (found != _friends.end())
        (*found)->addInitCompleteListener(listener);
    else
        Utilities::logError("SocialNetworkConnector - Cannot find user with id " + userId);
}

void SocialNetworkConnector::getUserInfo()
{
    // The friends are set up only after the player's own data is complete.
    _user->addInitCompleteListener({this, &SocialNetworkConnector::initAllFriends});
}

void SocialNetworkConnector::initAppFriends()
{
    // Both source lists must be filled before this runs. With friends A, B and C, of whom B is in
    // the app list, A and C are added. The result is appended to, so a second run would add them
    // again.
    for (const Ref<SocialNetworkUser>& user : _allFriends) {
        if (std::find(_appFriends.begin(), _appFriends.end(), user) == _appFriends.end())
            _nonAppFriends.push_back(user);
    }
}

} // namespace kardelo
