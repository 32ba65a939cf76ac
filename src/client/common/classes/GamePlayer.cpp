#include "client/common/classes/GamePlayer.h"

#include "client/Global.h"
#include "client/rummy/classes/LocalStorage.h"
#include "client/rummy/core/utils/Const.h"

namespace kardelo {

QString GamePlayer::id() const
{
    if (Global::get().loginOption == Const::ANDROID_LOGIN_OPTION)
        return LocalStorage::getInstance()->localuserprofile()._loggedInID;
    return _id;
}

} // namespace kardelo
