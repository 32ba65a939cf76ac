/*
 * Turns the server's answers about chips, gold and gifts into client events. The table at the end
 * pairs a response name with a handler, and economyResponses hands it out as a span. A handler
 * reads typed keys from the Response and then raises an event, sends a follow-up request or stores
 * data in GameData; lists go through readEach with a reader for one row. Amounts that arrive as
 * doubles pass through readAmount, which throws on unusable values.
 */
#include "client/rummy/externals/sfs/responses/Response.h"

#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/EconomyEvents.h"
#include "client/rummy/externals/sfs/requests/GiftRequests.h"
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"

namespace kardelo {

// Chips, gold and gifts.

namespace {

/// An amount that travels as a double, without its fraction.
qint64 readAmount(const room::TypedObject& keys, const char* key)
{
    // Up to 2^53 a double holds whole numbers exactly; above it there are gaps, and 2^53 + 1
    // already has no double of its own.
    constexpr double LARGEST_EXACT = 1ll << 53;
    const double amount = keys.getDouble(key);
    // NaN needs its own test, because comparing it with the limit gives false and would let it
    // through to the cast, where the result is undefined.
    if (std::isnan(amount) || std::abs(amount) > LARGEST_EXACT)
        throw Error(QString("\"%1\" is no amount").arg(key));
    // The cast cuts toward zero: 12.9 becomes 12 and -12.9 becomes -12.
    return qint64(amount);
}

void onPlayerGold(const Response& r)
{
    r.raise(GoldUpdateEvent(r.keys.getInt("PindroGold"), r.keys.getInt("Chips")));
}

void onChipsAndGoldUpdated(const Response& r)
{
    // The event is built before the request goes out, so an amount that readAmount rejects stops
    // the handler with nothing sent or raised.
    const GoldToChipsConvertedEvent event(readAmount(r.keys, "NewChips"), r.keys.getInt("PindroGoldConverted"),
                                          readAmount(r.keys, "ChipsConverted"), r.keys.getInt("PindroGoldRemaining"));
    r.send(GetGoldRequest(ownId()));
    r.raise(event);
}

CreditsInfo readPack(const room::TypedObject& row)
{
    // Two keys differ from their fields: ItemID comes from "RCID" and Credits from "FBCredit".
    return {
        .CurrencyType = row.getText("CurrencyType"),
        .Currency = readAmount(row, "Currency"),
        .INR = readAmount(row, "INR"),
        .PindroGold = readAmount(row, "PindroGold"),
        .ItemID = row.getInt("RCID"),
        .RummyChips = readAmount(row, "RummyChips"),
        .Credits = readAmount(row, "FBCredit"),
    };
}

void onCreditsScreen(const Response& r)
{
    // The rows are read in full before the assignment, so a row that throws leaves the former
    // packs in place.
    GameData::get().creditDetails = readEach(r.keys.getArray("CurrencyValues"), readPack);
    r.raise(CreditsScreenEvent(GameData::get().creditDetails));
}

void onInviteBonus(const Response& r)
{
    r.raise(InviteBonusEvent(r.keys.getInt("Chips"), r.keys.getInt("Bonus")));
}

GiftItemInfo readInboxGift(const room::TypedObject& row)
{
    return {
        .GiftID = row.getText("GiftID"),
        .GiftName = row.getText("Name"),
        .ImageName = row.getText("Image"),
        .GiftCategory = row.getText("CategoryName"),
        .Sender = row.getText("Sender"),
        .Receiver = row.getText("Receiver"),
        .GiftExchangeID = row.getInt("GiftExchangeID"),
    };
}

void onGifts(const Response& r)
{
    r.raise(PendingGiftsLoadedEvent(readEach(r.keys.getArray("GiftsArray"), readInboxGift)));
}

std::vector<GiftShopItemInfo> readShopCategory(const room::TypedObject& category)
{
    // The name and the id stand once on the category, so they are copied into each of its gifts.
    return readEach(category.getArray("Gifts"), [&](const room::TypedObject& row) {
        return GiftShopItemInfo{
            .GiftID = row.getText("GiftID"),
            .GiftName = row.getText("Name"),
            .ImageName = row.getText("Image"),
            .CategoryName = category.getText("CategoryName"),
            .CategoryID = category.getInt("CategoryID"),
            .GiftPrice = row.getInt("Chips"),
        };
    });
}

void onGiftShop(const Response& r)
{
    // The result is a list of lists, one inner list for a category, which keeps the shop's
    // grouping.
    r.raise(GiftShopEvent(readEach(r.keys.getArray("Items"), readShopCategory)));
}

void onUpdatePlayerGift(const Response& r)
{
    // No sender or exchange id is read here, so those two fields keep their defaults.
    const GiftItemInfo gift{
        .GiftID = r.keys.getText("GiftID"),
        .GiftName = r.keys.getText("GiftName"),
        .ImageName = r.keys.getText("ImageName"),
        .GiftCategory = r.keys.getText("CategoryName"),
        .Receiver = r.keys.getText("Receiver"),
    };
    r.raise(UpdateGiftEvent(gift, UpdateGiftEvent::UPDATE_FOR_CURRENT_USER));
}

void onTableGift(const Response& r)
{
    r.send(GetReceivedGiftsRequest(ownId()));
    MainSoundManager::getInstance()->playSound(MainSoundManager::INBOX);
}

constexpr Response::Row ROWS[] = {
    {"PlayerPindroGold", onPlayerGold},
    {"ChipsAndGoldUpdated", onChipsAndGoldUpdated},
    {"CreditsScreen", onCreditsScreen},
    {"InviteBonus", onInviteBonus},
    {"InsufficientChips", [](const Response& r) { r.raise(RummyEvent::INSUFFICIENT_CHIPS_EVENT); }},
    {"BuyChips", [](const Response& r) { r.raise(RummyEvent::BUY_CHIPS_REQUEST); }},

    {"Gifts", onGifts},
    {"GiftShop", onGiftShop},
    {"GiftInventory", [](const Response& r) { GameData::get().giftInventoryList = readInventory(r.keys); }},
    {"UpdatePlayerGift", onUpdatePlayerGift},
    {"TableGift", onTableGift},
};

} // namespace

std::span<const Response::Row> economyResponses()
{
    return ROWS;
}

} // namespace kardelo
