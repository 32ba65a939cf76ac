#pragma once

#include "localserver/Commands.h"
#include "localserver/economy/GiftStore.h"

#include <QStringList>

namespace kardelo::server {

/// The gift shop, the inbox and the inventory. Of a request it believes only the gift's id and the receiver.
class GiftService : public Service {
public:
    /// A bot thanks for a personal gift with a cup of tea, so that a player who is alone gets to see the inbox too.
    static constexpr Milliseconds TIME_TO_THANK = 5000;

    explicit GiftService(LocalServer& server);

    GiftStore& store() { return _store; }
    /// A player's gifts, as "GiftInventory" and "PlayerProfileData" list them.
    TypedArray describeInventory(const QString& playerId) const;

    void loggedOut(Session& session) override { _drinksInSession.erase(session.name()); }

private:
    void onShop(const Request& request);
    void onInbox(const Request& request);
    void onInventory(const Request& request);
    void onGift(const Request& request);
    void onUpdate(const Request& request);

    QStringList receiversOf(const Request& request) const;
    void hand(const QString& sender, const QString& receiver, const Gift& gift);
    void announce(const QString& sender, const QString& receiver, const Gift& gift);
    void thank(const QString& bot, const QString& playerId);
    void display(const QString& playerId, const Gift& gift);

    void rewardSender(const QString& sender, const Gift& gift, bool isForAll);
    void countDrink(const QString& playerId);

    GiftStore _store;
    std::map<QString, int> _drinksInSession;
};

} // namespace kardelo::server
