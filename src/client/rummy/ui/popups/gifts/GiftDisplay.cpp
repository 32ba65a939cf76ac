/*
 * Looks up the name to show for a gift and swaps the picture inside a designed holder.
 */
#include "client/rummy/ui/popups/gifts/GiftDisplay.h"

#include "client/rummy/managers/LocaleManager.h"
#include "client/utils/ImageLoader.h"

namespace kardelo {

QString localisedGiftName(const QString& giftId, const QString& serverName)
{
    for (const Xml& gift : LocaleManager::getInstance()->getChildren("gift_names", "gift")) {
        if (gift.attribute("id") == giftId)
            return gift.text().trimmed();
    }
    return serverName;
}

void showPicture(const Ref<Sprite>& holder, const QString& url, bool resize)
{
    while (holder->numChildren() > 1)
        holder->removeChildAt(1);
    // Measured after the earlier picture is gone, so that picture cannot stretch the size handed
    // to the next one.
    const QSizeF size = holder->bounds().size();
    holder->addChild(make<ImageLoader>(size.width(), size.height(), url, resize));
}

} // namespace kardelo
