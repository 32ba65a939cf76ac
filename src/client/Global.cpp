/*
 * Holds the one Global record and passes requests for start-up values, the view port and the
 * player on to the framework's record in OrvaneGlobal. Host addresses come from the configuration,
 * and isTestBuild decides between the test and the production entries.
 */
#include "client/Global.h"

#include "client/common/OrvaneGlobal.h"
#include "client/rummy/player/Player.h"
#include "runtime/core/Configuration.h"
#include "runtime/core/Static.h"

namespace kardelo {

Global& Global::get()
{
    static Static<Global> instance;
    return *instance;
}

Value Global::flashVars()
{
    return OrvaneGlobal::get().flashVars;
}

Value Global::getFlashParam(const QString& key)
{
    return flashVars()[key];
}

Ref<ViewPort> Global::viewPort()
{
    return OrvaneGlobal::get().viewPort;
}

Ref<Player> Global::player()
{
    // The framework's record does not hold the player as this game's own type, hence the cast.
    return OrvaneGlobal::get().player.as<Player>();
}

QString Global::basePHPURL()
{
    return isTestBuild ? baseURLPHPTestServer() : baseURLPHPProdServer();
}

QString Global::baseRORURL()
{
    return isTestBuild ? baseURLRORTestServer() : baseURLRORProdServer();
}

QString Global::baseURLPHPProdServer()
{
    return Configuration::text("hosts/php");
}

QString Global::baseURLPHPTestServer()
{
    return Configuration::text("hosts/phpTest");
}

QString Global::baseURLRORProdServer()
{
    return Configuration::text("hosts/web");
}

QString Global::baseURLRORTestServer()
{
    return Configuration::text("hosts/webTest");
}

QString Global::INMOBI_TRACK_PUBLISHER_ID()
{
    return Configuration::text("ads/inMobiTracking");
}

} // namespace kardelo
