#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Static.h"
#include "runtime/storage/LocalObject.h"

#include <array>
#include <optional>

namespace kardelo {

namespace device {
class BillingClient;
class BillingReport;
} // namespace device

/// Buys chip packs in the device's store and reports them to the game server, which alone credits them.
///
/// A purchase ends in `GOLD_BUY_SUCCESS` or `PURCHASE_FAILED` of `GameEvent`.
class AppBillingService : public EventDispatcher, public Singleton<AppBillingService> {
public:
    static constexpr auto BILLING_INIT = "BILLING_INIT";

    /// The product ids of the shop's packs, smallest first.
    static constexpr std::array CHIP_PACKS{
        "rid.azezuziruvo.vavuzevirovi.ziduradav1",
        "ziv.uradozavazu.ziredaroduvu.chipspack2",
        "ziv.uradozavazu.ziredaroduvu.chipspack3",
        "ziv.uradozavazu.ziredaroduvu.chipspack4",
    };

    explicit AppBillingService(Token) {}

    static QString PUBLIC_KEY();

    /// Starts the billing service anew. `BILLING_INIT` follows, except on a device that has no store.
    void Initialize();
    bool initialized() const { return _initialized; }

    /// Hands over to the store's own dialog. The service must be ready.
    void purchaseRummyChips(const QString& productId);

private:
    void listenToStore();
    void onReady();
    void onPurchased(const device::BillingReport& report);
    void onCancelled(const device::BillingReport& report);
    void onRefunded(const device::BillingReport& report);
    void onFailed();
    void record(const QString& productId, bool isOwned);

    bool _initialized = false;
    Ref<device::BillingClient> _store;
    std::optional<LocalObject> _purchases;
};

} // namespace kardelo
