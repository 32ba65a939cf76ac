/*
 * Sets up the chip shop on top of PackShop, which handles the rows, the selection and the start of
 * billing, and calls back purchaseNow() when a purchase can begin. The open shop registers itself
 * in a static weak reference.
 */
#include "client/rummy/ui/popups/buypopups/BuyChips.h"

#include "client/Global.h"
#include "client/rummy/apppurchase/AppBillingService.h"
#include "client/rummy/apppurchase/Diagnostics.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/player/Player.h"

namespace kardelo {

BuyChips::BuyChips()
    : PackShop({.linkageName = RummyAssets::BUY_CHIPS_POPUP,
                .place = USUAL_PLACE,
                .closeButton = "close_btn",
                .productIds = AppBillingService::CHIP_PACKS,
                .amount = &CreditsInfo::RummyChips,
                .buyOffset = 25,
                .buyEvent = "PG3Event_BuyChips"})
{
    *_instance = this;
    appendDiagnostic(diagnostics(), "Shop opened");
    _display->child<TextField>("balanceChips_txt")->setText(QString::number(Global::player()->Chips()));
    for (const char* label : {"popup_tag_label", "buy_chips_label"}) {
        if (_display->findChild(label))
            localise(label, label);
    }
    localise("buy_btn", "buy_button_label");
}

void BuyChips::close()
{
    // A newer shop may have taken over the reference, and closing an older one must not clear it.
    if (_instance->get() == this)
        *_instance = nullptr;
    PackShop::close();
}

void BuyChips::purchaseNow()
{
    AppBillingService::getInstance()->purchaseRummyChips(selectedProduct());
    // Cleared after the product has been passed on, so the same choice cannot start a second
    // purchase.
    forgetSelection();
}

Ref<TextField> BuyChips::diagnostics() const
{
    return Global::get().debugTxtField;
}

} // namespace kardelo
