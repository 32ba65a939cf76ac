#pragma once

#include "client/common/classes/GamePlayer.h"
#include "runtime/core/Value.h"

#include <vector>

namespace kardelo {

namespace room {
struct User;
}

/// The signed-in player, or another at the table: who it is, and the game values that the server has sent.
class Player : public GamePlayer {
public:
    /// The keys of `updateSpecificInfo`.
    enum Key { CHIPS = 1, GIFT_ID, GIFT_PATH, SEAT_NUM_IN_GAME, LEVEL, EXPERIENCE, GOLD, INVENTORY, ACHIEVEMENT };

    Player(QString id, QString firstName, QString gender = {}, QString mail = {}, QString birthday = {},
           QString location = {}, bool isBot = false);

    void updateInfo(int rank, QString giftId, QString giftPath, qint64 gold, int level, qint64 experience,
                    qint64 chips);
    /// Chips and gold stop at 0. `INVENTORY` leaves one owned gift, and `ACHIEVEMENT` takes a list of ids.
    void updateSpecificInfo(int key, const Value& value);

    QString name() const override { return _firstName; }
    const QString& FacebookID() const { return _id; }
    const QString& FacebookName() const { return _firstName; }
    const QString& Gender() const { return _gender; }
    const QString& MailID() const { return _mail; }
    const QString& Birthday() const { return _birthday; }
    const QString& LocationName() const { return _location; }
    bool IsBot() const { return _isBot; }
    /// The address of the player's picture.
    QString ProfilePic() const;

    int Rank() const { return _rank; }
    /// The gift that is shown at the player's seat, and the address of its picture (empty without one).
    const QString& GiftID() const { return _giftID; }
    const QString& GiftPath() const { return _giftPath; }
    qint64 GoldBars() const { return _gold; }
    qint64 Chips() const { return _chips; }
    int Level() const { return _level; }
    /// What was gathered inside the current level.
    qint64 Experience() const { return _experience; }
    /// -1 when the player is not seated.
    int InGameSeatNumber() const { return _seatNumber; }

    /// The ids of the owned gifts and of the achievements. Callers change these lists directly.
    QStringList& InventoryGifts() { return _inventoryGifts; }
    std::vector<int>& TotalAchievements() { return _achievements; }

    const Ref<room::User>& sfsUser() const { return _sfsUser; }
    void setSfsUser(Ref<room::User> user) { _sfsUser = std::move(user); }

    QString toString() const;

    int muteState = 0;

private:
    QString _firstName;
    QString _gender;
    QString _mail;
    QString _birthday;
    QString _location;
    bool _isBot;
    int _rank = 0;
    QString _giftID;
    QString _giftPath;
    qint64 _gold = 0;
    qint64 _chips = 0;
    int _level = 0;
    qint64 _experience = 0;
    int _seatNumber = -1;
    QStringList _inventoryGifts;
    std::vector<int> _achievements;
    Ref<room::User> _sfsUser;
};

} // namespace kardelo
