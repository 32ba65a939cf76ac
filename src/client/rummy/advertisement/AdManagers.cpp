/*
 * Passes the game's banner calls on to the AdMob client, and starts the InMobi script that serves
 * both its own banner and the tracking. The AdMob client is created only where it is supported, so
 * each call tests it first.
 */
#include "client/rummy/advertisement/AdManagers.h"

#include "client/Global.h"
#include "runtime/core/Configuration.h"

namespace kardelo {

void AbstractAdManager::adTracker()
{
    InMobDeviceScript script;
    script.initInMobiScript(Global::INMOBI_TRACK_PUBLISHER_ID());
    script.inMobiAdTracker(Global::INMOBI_TRACK_PUBLISHER_ID());
}

AdMobManager::AdMobManager()
{
    // Nothing that the network reports about its ads matters to the game, so nobody listens.
    if (device::AdMobClient::isSupported())
        _client =
            device::AdMobClient::create(Configuration::text("ads/adMobAndroid"), Configuration::text("ads/adMobIos"));
}

void AdMobManager::show(Column column, Row row)
{
    if (_client)
        _client->showAd(column, row);
}

void AdMobManager::toggleAdVisibility(bool visible)
{
    if (_client)
        _client->setVisibility(visible);
}

void AdMobManager::refreshAd()
{
    if (_client)
        _client->refreshAd();
}

void AdMobManager::destroyAd()
{
    if (_client)
        _client->destroyAd();
}

InMobiManager::InMobiManager()
{
    // Started with the banner's own id; adTracker() uses a separate script with the tracking id.
    _script.initInMobiScript(Configuration::text("ads/inMobiAndroid"));
}

} // namespace kardelo
