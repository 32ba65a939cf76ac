#pragma once

#include "runtime/core/EventDispatcher.h"

namespace kardelo {

/// The counterpart of `AppBillingService` on iOS, where nothing is sold. It raises none of its events.
class TransactionManager : public EventDispatcher {
public:
    static constexpr auto PACK_PURCHASED = "packPurchased";
    static constexpr auto PURCHASE_FAILED = "purchaseFailed";
    static constexpr auto RESTORE_FAILED = "restoreFailed";
    static constexpr auto PRODUCTS_RECEIVED = "productsReceived";

    bool isSoundMuted() const;
};

} // namespace kardelo
