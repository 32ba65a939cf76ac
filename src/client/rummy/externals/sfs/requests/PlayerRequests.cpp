/*
 * Builds the parameters that describe the player to the server. UserInfoRequest reads the player
 * it was given, GetMyProfileDetails the global one, in both cases when the parameters are built
 * and not when the request is created.
 */
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"

#include "client/Global.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/utils/Unescape.h"

namespace kardelo {

QString UserInfoRequest::toString() const
{
    return _player->toString();
}

// Any build that is not for Android reports itself as "iOSPhone".
room::TypedObject UserInfoRequest::parameters() const
{
    return {
        {"FacebookID", _player->FacebookID()},
        {"Gender", _player->Gender()},
        {"Email", _player->MailID()},
        {"DOB", _player->Birthday()},
        {"Location", _player->LocationName()},
        {"Name", unescape(_player->FacebookName())},
        {"FromDevice", true},
        {"LoggedInFrom", BuildType::isAndroid() ? "AndroidPhone" : "iOSPhone"},
    };
}

room::TypedObject GetMyProfileDetails::parameters() const
{
    return {{"PlayerFBID", Global::player()->FacebookID()}};
}

} // namespace kardelo
