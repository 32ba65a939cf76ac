/*
 * Fills a row for each listed pack, tracks which one is chosen and leads a tap on Buy through
 * billing to the subclass's purchaseNow(). The highlight and the selected product are separate:
 * Buy drops the highlight at once, while the product is kept until the billing service is ready.
 * Rows, records and product ids share one index, which has to stay aligned.
 */
#include "client/rummy/ui/popups/buypopups/PackShop.h"

#include "client/BuildType.h"
#include "client/common/utils/UIUtils.h"
#include "client/rummy/apppurchase/AppBillingService.h"
#include "client/rummy/apppurchase/Diagnostics.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/KontagentManager.h"

namespace kardelo {

namespace {

constexpr int FRAME_NORMAL = 1;
constexpr int FRAME_SELECTED = 2;
constexpr double DISABLED_BRIGHTNESS = -60;

} // namespace

PackShop::PackShop(const Design& design)
    : RummyPopup(bundled(design.linkageName)),
      _design(design),
      _records(GameData::get().creditDetails),
      _buyButton(_display->child("buy_btn"))
{
    placeEnlarged(design.place);
    onTap(design.closeButton, this, &PackShop::handleCloseClick);
    onTap("buy_btn", this, &PackShop::buyButonClickedHandeler);
    // The rows must exist before highlight() runs, as it walks through them.
    setItemDataSet();
    highlight({});
}

void PackShop::setItemDataSet()
{
    // With three products and two records, mc1 and mc2 are filled and mc3 is hidden. Records
    // beyond the last product are not shown. Hidden rows come last, so an index into _packs equals
    // the row's position.
    for (int position = 0; position < std::ssize(_design.productIds); ++position) {
        const auto pack = _display->child<Sprite>(QString("mc%1").arg(position + 1));
        if (position >= std::ssize(_records)) {
            pack->setVisible(false);
            continue;
        }
        const CreditsInfo& record = _records[position];
        pack->child<TextField>("amount_txt")->setText(QString::number(record.Currency));
        pack->child<TextField>("bg.txtCont.chips_txt")->setText(QString::number(record.*_design.amount));
        pack->setButtonMode(true);
        // Makes a tap on a text inside the row count as a tap on the row.
        pack->setMouseChildren(false);
        pack->addEventListener(PointerEvent::TAP, this, [this, position] { itemMouseClick(position); });
        _packs.push_back(pack);
    }
}

void PackShop::itemMouseClick(int position)
{
    KontagentManager::playerEvent("PG3Event_SelecetPackageClick");
    // A second tap on the lit row takes the choice back, though _lastChosenPack keeps its record.
    if (position == _highlighted) {
        forgetSelection();
        highlight({});
        return;
    }
    _selectedProduct = _design.productIds[position];
    _lastChosenPack = _records[position];
    appendDiagnostic(diagnostics(), "Selected " + _selectedProduct);
    highlight(position);
    // Buy follows the chosen row: a row at y 120 with an offset of 25 puts it at 145.
    _buyButton->setY(_packs[position]->y() + _design.buyOffset);
}

void PackShop::buyButonClickedHandeler()
{
    if (_selectedProduct.isEmpty())
        return;
    KontagentManager::playerEvent(_design.buyEvent);
    appendDiagnostic(diagnostics(), "Buy tapped");
    if (BuildType::isAndroid()) {
        const auto billing = AppBillingService::getInstance();
        if (billing->initialized()) {
            onBillingReady();
        } else {
            // The listener is added before Initialize(), so the event is caught even if it comes
            // during that call.
            billing->addEventListener(AppBillingService::BILLING_INIT, this, &PackShop::onBillingReady);
            billing->Initialize();
        }
    }
    highlight({});
}

void PackShop::onBillingReady()
{
    // Keeps a later initialisation event from starting another purchase.
    AppBillingService::getInstance()->removeEventListeners(this);
    appendDiagnostic(diagnostics(), "Billing is ready");
    // The popup may have been closed while billing was starting. The close button clears the
    // product, and the status check covers other ways of closing.
    if (!_selectedProduct.isEmpty() && status() < STATUS_CLOSING)
        purchaseNow();
}

void PackShop::handleCloseClick()
{
    playButtonSound();
    KontagentManager::playerEvent("PG3Event_CloseBtnClicked");
    forgetSelection();
    highlight({});
    close();
}

void PackShop::highlight(std::optional<int> position)
{
    _highlighted = position;
    // An empty position equals no index, so every row then returns to its normal frame.
    for (int index = 0; index < std::ssize(_packs); ++index)
        _packs[index]->child<MovieClip>("bg")->gotoAndStop(index == position ? FRAME_SELECTED : FRAME_NORMAL);
    UIUtils::enableDisplay(_buyButton, position.has_value(), DISABLED_BRIGHTNESS);
}

} // namespace kardelo
