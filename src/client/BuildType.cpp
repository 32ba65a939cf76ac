/*
 * Tells the platform of the running build from the kind in Global, where each platform has two
 * kinds.
 */
#include "client/BuildType.h"

#include "client/Global.h"

namespace kardelo {

bool BuildType::isAndroid()
{
    const int kind = Global::get().buildType;
    return kind == ANDROID || kind == ANDROIDSP;
}

bool BuildType::isIOS()
{
    const int kind = Global::get().buildType;
    return kind == IOS || kind == IOSSP;
}

} // namespace kardelo
