/*
 * Finds a gift's name by its id in the language file; the first matching entry wins, and its text
 * is trimmed.
 */
#include "client/rummy/ui/popups/gifts/GiftName.h"

#include "client/rummy/managers/LocaleManager.h"

namespace kardelo {

QString localisedGiftName(const QString& giftId, const QString& serverName)
{
    for (const Xml& gift : LocaleManager::getInstance()->getChildren("gift_names", "gift")) {
        if (gift.attribute("id") == giftId)
            return gift.text().trimmed();
    }
    return serverName;
}

} // namespace kardelo
