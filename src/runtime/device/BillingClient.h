#pragma once

#include "runtime/core/EventDispatcher.h"

namespace kardelo::device {

/// The heading of the store's dialogs.
QString storeName();

/// What the store's billing client reports.
class BillingReport : public Cloneable<BillingReport> {
public:
    static constexpr auto SERVICE_READY = "ready";
    static constexpr auto SERVICE_NOT_SUPPORTED = "notSupported";
    static constexpr auto PURCHASE_SUCCEEDED = "purchased";
    static constexpr auto PURCHASE_REFUNDED = "refunded";
    /// By the store, as opposed to the player.
    static constexpr auto PURCHASE_CANCELLED = "cancelled";
    static constexpr auto USER_CANCELLED = "userCancelled";
    static constexpr auto PURCHASE_FAILED = "failed";
    static constexpr auto SUBSCRIPTION_EXPIRED = "expired";
    static constexpr auto TRANSACTIONS_RESTORED = "restored";
    static constexpr auto RESTORE_FAILED = "restoreFailed";

    using Cloneable::Cloneable;

    QString productId;
    /// Only of a failure.
    QString reason;
};

/// The device's client of the application store. Every outcome is a `BillingReport`, raised on a later turn.
class BillingClient : public EventDispatcher {
public:
    static bool isSupported();
    static Ref<BillingClient> create();

    /// The store checks the signatures of purchases with `publicKey`.
    virtual void startBillingService(const QString& publicKey) = 0;
    /// Opens the store's own dialog for a managed item.
    virtual void purchaseItem(const QString& productId) = 0;
};

} // namespace kardelo::device
