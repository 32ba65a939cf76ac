#include "client/common/classes/GamePlayer.h"

namespace kardelo {

QString GamePlayer::id() const
{
    // WIRE(Global, LocalStorage): with loginOption == Const::ANDROID_LOGIN_OPTION, the stored profile's _loggedInID
    return _id;
}

} // namespace kardelo
