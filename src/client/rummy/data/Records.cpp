/*
 * Turns the plain records into picture addresses, through GameData's path helpers, and into
 * one-line texts.
 */
#include "client/rummy/data/Records.h"

#include "client/rummy/data/GameData.h"

namespace kardelo {

// The category is lowered here because getGiftPath uses it as given and the folders are in lower
// case.
QString GiftItemInfo::GiftImageURL() const
{
    return GameData::getGiftPath(ImageName, GiftCategory.toLower(), GiftType);
}

QString GiftItemInfo::toString() const
{
    // Passing all the values in one arg() call keeps a "%1" inside a name from being replaced as a
    // placeholder.
    return QString("Gift Info: %1, %2, %3, Sender: %4, Receiver: %5")
        .arg(GiftID, GiftName, GiftCategory, Sender, Receiver);
}

// No extension is passed, so shop pictures use the default ".png", unlike gifts that carry their
// own GiftType.
QString GiftShopItemInfo::GiftImageURL() const
{
    return GameData::getGiftPath(ImageName, CategoryName.toLower());
}

QString GiftShopItemInfo::toString() const
{
    return QString("Gift Info: %1, %2, %3").arg(GiftID, GiftName, QString::number(CategoryID));
}

QString GiftInfo::toString() const
{
    return QString("GIFT INFO: %1, %2").arg(GiftID, ImageName);
}

QString FriendInfo::ProfileImageURL() const
{
    return GameData::getFacebookPath(FacebookID);
}

QString FriendInfo::toString() const
{
    return QString("FB-USER INFO: %1, %2").arg(FacebookID, FacebookName);
}

} // namespace kardelo
