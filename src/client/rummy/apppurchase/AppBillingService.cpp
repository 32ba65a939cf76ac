/*
 * Takes a purchase from the store's dialog to the game server and to a record on the device.
 * Initialize() creates the store client, listens to it and starts it; the store then reports that
 * it is ready, and only from then on is there a record to write to. Later reports reach handlers
 * that update this record, raise a game event, or both. The server is told only of a success, and
 * gets the pack's number instead of the product id.
 */
#include "client/rummy/apppurchase/AppBillingService.h"

#include "client/Global.h"
#include "client/common/utils/Guarded.h"
#include "client/rummy/apppurchase/Diagnostics.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/SNManagerFactory.h"
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "runtime/core/Configuration.h"
#include "runtime/device/BillingClient.h"

namespace kardelo {

using device::BillingReport;

namespace {

constexpr auto INVENTORY = "inventory";

/// The number by which the game server knows a product; 0 for any other.
int packNumber(const QString& productId)
{
    constexpr auto& CHIPS = AppBillingService::CHIP_PACKS;
    // The ids in CHIP_PACKS start at number 2, as my_levelpack has 1: the smallest pack is sent as
    // 2, the largest as 5.
    constexpr std::pair<const char*, int> NUMBERS[] = {
        {"my_levelpack", 1}, {CHIPS[0], 2}, {CHIPS[1], 3}, {CHIPS[2], 4}, {CHIPS[3], 5}, {"buy_gold_pack_6", 6},
    };
    for (const auto& [id, number] : NUMBERS) {
        if (productId == id)
            return number;
    }
    return 0;
}

void log(const QString& line)
{
    appendDiagnostic(Global::get().debugTxtField, line);
}

} // namespace

QString AppBillingService::PUBLIC_KEY()
{
    return Configuration::text("store/publicKey");
}

void AppBillingService::Initialize()
{
    if (!device::BillingClient::isSupported())
        return log("Android Billing is not supported on this platform.");
    _store = device::BillingClient::create();
    // Listening comes before the start, so that a report sent during the start is not missed.
    listenToStore();
    log("Starting the billing service.");
    _store->startBillingService(PUBLIC_KEY());
}

void AppBillingService::purchaseRummyChips(const QString& productId)
{
    log("Buying " + productId);
    // The client exists only after Initialize() on a supported platform.
    _store->purchaseItem(productId);
}

void AppBillingService::listenToStore()
{
    // Every type listed here is logged. Four of them have no other handler below: not supported,
    // subscription expired, transactions restored and restore failed.
    for (const char* type :
         {BillingReport::SERVICE_READY, BillingReport::SERVICE_NOT_SUPPORTED, BillingReport::PURCHASE_SUCCEEDED,
          BillingReport::PURCHASE_REFUNDED, BillingReport::PURCHASE_CANCELLED, BillingReport::USER_CANCELLED,
          BillingReport::PURCHASE_FAILED, BillingReport::SUBSCRIPTION_EXPIRED, BillingReport::TRANSACTIONS_RESTORED,
          BillingReport::RESTORE_FAILED}) {
        _store->addEventListener(type, this, [](const BillingReport& report) {
            log(QString("Store: %1 %2 %3").arg(report.type(), report.productId, report.reason).simplified());
        });
    }
    _store->addEventListener(BillingReport::SERVICE_READY, this, &AppBillingService::onReady);
    _store->addEventListener(BillingReport::PURCHASE_SUCCEEDED, this, &AppBillingService::onPurchased);
    _store->addEventListener(BillingReport::PURCHASE_REFUNDED, this, &AppBillingService::onRefunded);
    _store->addEventListener(BillingReport::PURCHASE_CANCELLED, this, &AppBillingService::onCancelled);
    _store->addEventListener(BillingReport::USER_CANCELLED, this, &AppBillingService::onFailed);
    _store->addEventListener(BillingReport::PURCHASE_FAILED, this, &AppBillingService::onFailed);
}

void AppBillingService::onReady()
{
    _initialized = true;
    // The record is opened before BILLING_INIT goes out, so a listener may buy at once.
    _purchases.emplace("myPurchases");
    dispatchEvent(Event(BILLING_INIT));
}

void AppBillingService::onPurchased(const BillingReport& report)
{
    Communicator::getInstance()->sendRequest(InAppPurchaseSuccessRequest(packNumber(report.productId)));
    SNManagerFactory::getSNManager()->sendRequest(OpenGraphFacebookRequest("Acquire"));
    record(report.productId, true);
    dispatchEvent(GameEvent(GameEvent::GOLD_BUY_SUCCESS, true));
}

void AppBillingService::onCancelled(const BillingReport& report)
{
    // Unlike USER_CANCELLED, which goes straight to onFailed(), this report also takes the product
    // out of the record.
    record(report.productId, false);
    onFailed();
}

void AppBillingService::onRefunded(const BillingReport& report)
{
    record(report.productId, false);
}

void AppBillingService::onFailed()
{
    dispatchEvent(GameEvent(GameEvent::PURCHASE_FAILED, true));
}

void AppBillingService::record(const QString& productId, bool isOwned)
{
    guarded("AppBillingService.record", [&] {
        Value inventory = _purchases.value().value(INVENTORY);
        // On the first purchase nothing is stored yet, so the map starts empty.
        if (!inventory.isMap())
            inventory = Value::map();
        if (isOwned)
            inventory.set(productId, "purchased");
        else
            inventory.remove(productId);
        _purchases->setValue(INVENTORY, inventory);
    });
}

} // namespace kardelo
