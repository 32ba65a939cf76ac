/*
 * Sets up the gold shop on top of PackShop, with its own products, layout and balance field.
 */
#include "client/rummy/ui/popups/buypopups/BuyPindroGoldPopup.h"

#include "client/Global.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/player/Player.h"

namespace kardelo {

namespace {

// The order counts: the first product belongs to row mc1 and to the first record. PackShop keeps a
// span onto this array rather than a copy, so it must outlive the popup.
constexpr std::array GOLD_PACKS{
    "ziv.uradozavazu.ziredaroduvu.cashpack1",
    "ziv.uradozavazu.ziredaroduvu.cashpack2",
    "ziv.uradozavazu.ziredaroduvu.cashpack3",
};

} // namespace

BuyPindroGoldPopup::BuyPindroGoldPopup()
    : PackShop({.linkageName = RummyAssets::BUY_PINDRO_GOLD_POPUP,
                .place = {0.12, 0.18},
                .closeButton = "btnClose",
                .productIds = GOLD_PACKS,
                .amount = &CreditsInfo::PindroGold,
                .buyOffset = 18,
                .buyEvent = "PG3Event_BuyNowBtnClick"})
{
    updateBuyResult();
}

void BuyPindroGoldPopup::updateBuyResult()
{
    _display->child<TextField>("balanceGold_txt")->setText(QString::number(Global::player()->GoldBars()));
}

void BuyPindroGoldPopup::handleCloseClick()
{
    // This flag is shared game data, and is reset on the close button's path, not by other calls
    // to close().
    GameData::get().isInsufficientBalance = false;
    PackShop::handleCloseClick();
}

Ref<TextField> BuyPindroGoldPopup::diagnostics() const
{
    return Global::get().debugTxtField2;
}

} // namespace kardelo
