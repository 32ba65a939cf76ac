/*
 * Answers the client's gift commands: the shop's list, the inbox, the inventory, the purchase of a
 * gift and the putting on of one. A purchase finds its receivers, checks the buyer's balance, then
 * takes the chips and stores the gifts in one transaction; only after that are players told and
 * achievements unlocked. A gift for another player waits in the inbox until it is taken, while one
 * bought for oneself goes straight to the inventory. The gift on show is kept in the player's
 * record, apart from both.
 */
#include "localserver/economy/GiftService.h"

#include "localserver/LocalServer.h"
#include "localserver/players/PlayerService.h"
#include "localserver/players/ProgressService.h"
#include "localserver/tables/TableService.h"

namespace kardelo::server {

namespace {

// Has to be an id from the catalogue, since `thank` looks it up there.
constexpr auto THANK_YOU_GIFT = "chai";
constexpr int DRINKS_FOR_ACHIEVEMENT = 3;
// Pairs of gifts sent and the achievement that this number unlocks.
constexpr std::array<std::pair<int, int>, 3> SENDING_ACHIEVEMENTS{
    {{1, achievement::FIRST_GIFT}, {50, achievement::FIFTY_GIFTS}, {100, achievement::HUNDRED_GIFTS}}};

// The fields that the shop, the inbox and the inventory have in common; each caller adds its own,
// such as the price or the count. The image goes by the gift's id.
TypedObject describe(const Gift& gift)
{
    return {{"GiftID", gift.id},
            {"Name", gift.name},
            {"Image", gift.id},
            {"CategoryName", gift.categoryName()},
            {"CategoryID", int(gift.category)}};
}

} // namespace

GiftService::GiftService(LocalServer& server) : Service(server), _store(server.database())
{
    server.commands().on("cm.giftshop", {this, &GiftService::onShop});
    server.commands().on("cm.giftinbox", {this, &GiftService::onInbox});
    server.commands().on("cm.inventory", {this, &GiftService::onInventory});
    server.commands().on("cm.gift", {this, &GiftService::onGift});
    server.commands().on("cm.giftupdate", {this, &GiftService::onUpdate});
}

// Gifts of one kind share a row: three cups of chai are one entry with a "Count" of 3.
TypedArray GiftService::describeInventory(const QString& playerId) const
{
    TypedArray rows;
    for (const auto& [gift, count] : _store.inventory(playerId))
        rows.add(describe(gift).put("Count", count));
    return rows;
}

void GiftService::onShop(const Request& request)
{
    TypedArray categories;
    TypedArray gifts;
    const auto catalogue = Gift::catalogue();
    // Gathers gifts until the category ends, then moves them into that category's entry and goes
    // on with an empty list. At champagne the next gift is samosa, so the eight drinks are closed
    // off there.
    for (auto gift = catalogue.begin(); gift != catalogue.end(); ++gift) {
        gifts.add(describe(*gift).put("Chips", gift->price));
        // The test for the end has to come first, because `gift[1]` does not exist for the last
        // gift.
        if (gift + 1 == catalogue.end() || gift[1].category != gift->category) {
            categories.add(TypedObject{{"CategoryName", gift->categoryName()},
                                       {"CategoryID", int(gift->category)},
                                       {"Gifts", std::exchange(gifts, {})}});
        }
    }
    request.answer("GiftShop", {{"Items", categories}});
}

void GiftService::onInbox(const Request& request)
{
    if (!request.session->hasPlayerInfo)
        return;
    TypedArray rows;
    // "GiftExchangeID" is the key by which `onUpdate` later takes this very gift out of the inbox.
    for (const auto& [id, gift, sender] : _store.inbox(request.playerId()))
        rows.add(describe(gift).put("Sender", sender).put("Receiver", request.playerId()).put("GiftExchangeID", id));
    request.answer("Gifts", {{"GiftsArray", rows}});
}

void GiftService::onInventory(const Request& request)
{
    request.answer("GiftInventory", {{"Gifts", describeInventory(request.playerId())}});
}

void GiftService::onGift(const Request& request)
{
    const QString& sender = request.playerId();
    // The client has lowered its chips already, so it is told the true balance whatever becomes of the purchase.
    const auto sendBalance = [&] { server().service<PlayerService>().sendBalance(sender); };

    const Gift& gift = Gift::withId(request.parameters.getText("GiftID"));
    const bool isForAll = request.parameters.getBool("ForAll");
    const QStringList receivers = receiversOf(request);
    if (receivers.isEmpty()) {
        // Sent before the throw, which ends the handler.
        sendBalance();
        throw Error("There is nobody to receive the gift");
    }
    // Each receiver is paid for: a coffee at 40 for three others costs 120, and a balance of
    // exactly 120 is enough.
    const qint64 cost = gift.price * receivers.size();
    if (server().players().get(sender).chips < cost) {
        sendBalance();
        request.answer("BuyChips");
        return;
    }

    // The payment and all the gifts are stored together, so a failure at the second receiver also
    // gives back the chips and undoes the first gift.
    server().database().transaction([&] {
        server().players().addChips(sender, -cost);
        for (const QString& receiver : receivers)
            hand(sender, receiver, gift);
    });
    sendBalance();
    // Comes after the transaction, so nobody is told of a gift that was rolled back.
    for (const QString& receiver : receivers)
        announce(sender, receiver, gift);
    rewardSender(sender, gift, isForAll);
    // A gift that is not for all has exactly one receiver, so `front()` is the one meant. The
    // names are copied into the delayed call because the request does not last that long.
    if (!isForAll && server().players().get(receivers.front()).isBot)
        callLater(TIME_TO_THANK, {this, [this, bot = receivers.front(), sender] { thank(bot, sender); }});
}

void GiftService::onUpdate(const Request& request)
{
    // The profile's form of this request has neither key: it always puts on a gift that is owned already.
    const TypedObject& keys = request.parameters;
    // 0 stands for "no exchange": the gift is then named by "GiftID" and has to be owned already.
    // With an exchange, "GiftID" is not read.
    const int exchangeId = keys.contains("GiftExchangeID") ? keys.getInt("GiftExchangeID") : 0;
    const bool isToBeShown = !keys.contains("IsSetAsCurrent") || keys.getBool("IsSetAsCurrent");

    // `take` throws unless the gift waits in this player's own inbox, and it adds the gift to the
    // inventory, so the ownership test below then holds. With "IsSetAsCurrent" false the gift is
    // only moved there and not put on.
    const Gift& gift =
        exchangeId != 0 ? _store.take(request.playerId(), exchangeId) : Gift::withId(keys.getText("GiftID"));
    if (!_store.owns(request.playerId(), gift))
        throw Error(request.playerId() + " does not own " + gift.name);
    if (isToBeShown)
        display(request.playerId(), gift);
}

// Gives an empty list for an unknown receiver, for a sender without company and for one who sits
// alone; `onGift` turns that into an error before any chips are taken.
QStringList GiftService::receiversOf(const Request& request) const
{
    if (!request.parameters.getBool("ForAll")) {
        const QString receiver = request.parameters.getText("FBIDReceiver");
        return server().players().find(receiver) ? QStringList(receiver) : QStringList();
    }
    QStringList others;
    if (const Company* company = server().service<TableService>().companyOf(request.playerId())) {
        for (const int seat : company->takenSeats())
            others.append(company->playerAt(seat));
    }
    others.removeAll(request.playerId());
    return others;
}

// Runs inside the transaction of `onGift`. A purchase for oneself leaves no exchange and so does
// not count as a gift sent. A bot takes its gift at once, so nothing piles up in its inbox.
void GiftService::hand(const QString& sender, const QString& receiver, const Gift& gift)
{
    if (receiver == sender) {
        _store.addToInventory(receiver, gift);
        return;
    }
    const int exchangeId = _store.send(sender, receiver, gift);
    if (server().players().get(receiver).isBot)
        _store.take(receiver, exchangeId);
}

void GiftService::announce(const QString& sender, const QString& receiver, const Gift& gift)
{
    // Drinks bought for oneself count too, so this stands before the return for them.
    if (gift.category == Gift::Drinks)
        countDrink(receiver);
    // The client itself asks to put on what the player has bought for themselves.
    if (receiver == sender)
        return;
    // The inbox is out of reach at a table, so a gift across the table is also set down at the seat.
    const Company* company = server().service<TableService>().companyOf(sender);
    // Sender and receiver have to share a table; otherwise the receiver only gets the signal and
    // finds the gift in the inbox.
    if (company && company->seatOf(receiver) != NO_SEAT)
        display(receiver, gift);
    server().rooms().send(receiver, "TableGift");
}

// Goes past `hand` and `announce`: the bot pays nothing, and the tea neither counts as a drink nor
// replaces the gift on show. It waits in the inbox like any other.
void GiftService::thank(const QString& bot, const QString& playerId)
{
    _store.send(bot, playerId, Gift::withId(THANK_YOU_GIFT));
    server().rooms().send(playerId, "TableGift");
}

void GiftService::display(const QString& playerId, const Gift& gift)
{
    // The record is changed before the others are told, so whoever reads it on hearing the message
    // finds the new gift.
    server().players().edit(playerId, [&](PlayerRecord& player) {
        player.gift = {gift.id, gift.name, gift.id, gift.categoryName()};
    });
    server().service<TableService>().tellThoseWhoSee(playerId, "UpdatePlayerGift",
                                                     {{"Receiver", playerId},
                                                      {"GiftID", gift.id},
                                                      {"GiftName", gift.name},
                                                      {"ImageName", gift.id},
                                                      {"CategoryName", gift.categoryName()}});
}

void GiftService::rewardSender(const QString& sender, const Gift& gift, bool isForAll)
{
    auto& progress = server().service<ProgressService>();
    // Counts exchanges, not purchases, so a gift to three others adds 3.
    const int sentCount = _store.countSentBy(sender);
    for (const auto& [count, achievement] : SENDING_ACHIEVEMENTS) {
        // A gift for all can jump over a threshold, say from 48 to 51, so equality would miss the
        // 50. In return, `unlock` is called again for milestones already passed.
        if (sentCount >= count)
            progress.unlock(sender, achievement);
    }
    // Comparing addresses works because both references point into the one catalogue.
    if (isForAll && &gift == &Gift::withId("champagne"))
        progress.unlock(sender, achievement::CHAMPAGNE_FOR_ALL);
    if (&gift == &Gift::withId("steak"))
        progress.unlock(sender, achievement::STEAK);
}

void GiftService::countDrink(const QString& playerId)
{
    // Only a player with a session is counted, as `loggedOut` is what clears the count. The test
    // for equality unlocks on the third drink and not again on the fourth.
    if (server().rooms().session(playerId) && ++_drinksInSession[playerId] == DRINKS_FOR_ACHIEVEMENT)
        server().service<ProgressService>().unlock(playerId, achievement::THREE_DRINKS);
}

} // namespace kardelo::server
