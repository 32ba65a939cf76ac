#pragma once

#include "client/rummy/ui/popups/buypopups/PackShop.h"
#include "runtime/core/Static.h"

namespace kardelo {

/// The chip shop. It only starts a purchase, and goes on showing the balance that it opened with.
class BuyChips : public PackShop {
public:
    BuyChips();

    /// Empty while no shop is open.
    static Ref<BuyChips> getInstance() { return *_instance; }

    void close() override;

private:
    void purchaseNow() override;
    Ref<TextField> diagnostics() const override;

    static inline Static<WeakRef<BuyChips>> _instance;
};

} // namespace kardelo
