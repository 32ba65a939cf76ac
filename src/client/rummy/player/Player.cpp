/*
 * Holds who a player is, fixed at construction, and the game values that change later.
 * updateInfo() replaces a whole group of values and updateSpecificInfo() a single one chosen by
 * key; both pass chips and gold through asBalance(), so neither balance drops below 0.
 */
#include "client/rummy/player/Player.h"

#include "client/rummy/classes/LocalStorage.h"
#include "client/rummy/data/GameData.h"

namespace kardelo {

namespace {

/// Prices and bets are taken off before the server has agreed, which may be more than the player has.
qint64 asBalance(qint64 amount)
{
    // With 300 chips and a bet of 500 the amount is -200, and 0 is kept.
    return std::max<qint64>(amount, 0);
}

} // namespace

Player::Player(QString id, QString firstName, QString gender, QString mail, QString birthday, QString location,
               bool isBot)
    : GamePlayer(std::move(id)),
      _firstName(std::move(firstName)),
      _gender(std::move(gender)),
      _mail(std::move(mail)),
      _birthday(std::move(birthday)),
      _location(std::move(location)),
      _isBot(isBot)
{
}

// The seat, the owned gifts and the achievements are not part of this and keep their values.
void Player::updateInfo(int rank, QString giftId, QString giftPath, qint64 gold, int level, qint64 experience,
                        qint64 chips)
{
    _rank = rank;
    _giftID = std::move(giftId);
    _giftPath = std::move(giftPath);
    _gold = asBalance(gold);
    _level = level;
    _experience = experience;
    _chips = asBalance(chips);
}

void Player::updateSpecificInfo(int key, const Value& value)
{
    // A key without a case changes nothing.
    switch (key) {
    case CHIPS:
        _chips = asBalance(value.toLong());
        break;
    case GIFT_ID:
        _giftID = value.toString();
        break;
    case GIFT_PATH:
        _giftPath = value.toString();
        break;
    case SEAT_NUM_IN_GAME:
        _seatNumber = value.toInt();
        break;
    case LEVEL:
        _level = value.toInt();
        break;
    case EXPERIENCE:
        _experience = value.toLong();
        break;
    case GOLD:
        _gold = asBalance(value.toLong());
        break;
    case INVENTORY:
        _inventoryGifts = {QString::number(value.toLong())};
        break;
    case ACHIEVEMENT:
        // The list replaces the earlier achievements, so a sender must include the old ids along
        // with new ones.
        _achievements.clear();
        for (const Value& id : value.items())
            _achievements.push_back(id.toInt());
        break;
    }
}

QString Player::ProfilePic() const
{
    // Only a guest's id is stored on the device, and a guest has no picture on the social network.
    if (_id == LocalStorage::getInstance()->localuserprofile()._loggedInID)
        return GameData::get().playerProfileLink;
    return GameData::getFacebookPath(_id);
}

QString Player::toString() const
{
    const auto number = [](qint64 value) { return QString::number(value); };
    QStringList achievements;
    for (const int id : _achievements)
        achievements.append(number(id));
    // All twelve values go in as strings through one call, which fills the places in a single
    // pass. With chained calls, a name that contains "%1" would itself be taken for a place.
    return QString("FacebookID: %1, FirstName: %2, Gender: %3, Rank: %4,\nInventory Gifts:\n%5\nAchievements:\n%6\n"
                   "CurrentGift: %7, GiftPath: %8, GoldBars: %9, Level: %10, Experience: %11, Chips: %12")
        .arg(_id, _firstName, _gender, number(_rank), _inventoryGifts.join(','), achievements.join(','), _giftID,
             _giftPath, number(_gold), number(_level), number(_experience), number(_chips));
}

} // namespace kardelo
