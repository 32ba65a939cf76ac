/*
 * Gives access to the one shared GameData and builds the addresses of pictures from launch
 * parameters and configuration.
 */
#include "client/rummy/data/GameData.h"

#include "client/Global.h"
#include "runtime/core/Configuration.h"
#include "runtime/core/Static.h"
#include "runtime/core/Url.h"

namespace kardelo {

GameData& GameData::get()
{
    static Static<GameData> data;
    return *data;
}

// Later gifts move down by one, so indices held from before the call no longer fit.
void GameData::removeGiftFromList(int index)
{
    if (index >= 0 && index < std::ssize(receivedGiftList))
        receivedGiftList.erase(receivedGiftList.begin() + index);
}

// A launch parameter that is not empty wins over the configuration.
QString GameData::KontagentApiKey()
{
    const QString key = Global::getFlashParam("kontagent_id").toString();
    return key.isEmpty() ? Configuration::text("analytics/key") : key;
}

QString GameData::faceBookUrl()
{
    return Configuration::text("hosts/graph");
}

QString GameData::getFacebookPath(const QString& id)
{
    return faceBookUrl() + Url::encode(id) + "/picture";
}

QString GameData::giftBasePath()
{
    return Global::getFlashParam("baseUrl").toString() + "gifts/";
}

// No slash is added after baseUrl, so it must bring its own. Category "drinks", image "tea" and
// ".png" give baseUrl + "gifts/drinks/tea.png".
QString GameData::getGiftPath(const QString& image, const QString& category, const QString& extension)
{
    return giftBasePath() + category + '/' + image + extension;
}

} // namespace kardelo
