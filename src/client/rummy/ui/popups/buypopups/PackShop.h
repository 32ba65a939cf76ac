#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/ui/popups/RummyPopup.h"

#include <span>

namespace kardelo {

/// What the two shops share: a row for each pack that the server lists, at most one of them chosen, and Buy beside it.
class PackShop : public RummyPopup {
protected:
    struct Design {
        const char* linkageName;
        QPointF place;
        const char* closeButton;
        /// One for each row. A row's place decides its product, whatever its record says.
        std::span<const char* const> productIds;
        /// What a row shows as its contents.
        qint64 CreditsInfo::*amount;
        /// How far below the chosen row's origin Buy stands.
        double buyOffset;
        /// The analytics event of Buy.
        const char* buyEvent;
    };

    explicit PackShop(const Design& design);

    /// Empty while nothing is chosen.
    const QString& selectedProduct() const { return _selectedProduct; }
    const CreditsInfo& lastChosenPack() const { return _lastChosenPack; }
    void forgetSelection() { _selectedProduct.clear(); }

    /// Buy was tapped, and the billing service is ready.
    virtual void purchaseNow() = 0;
    virtual void handleCloseClick();
    virtual Ref<TextField> diagnostics() const = 0;

private:
    void setItemDataSet();
    void itemMouseClick(int position);
    void buyButonClickedHandeler();
    void onBillingReady();
    /// Lights one pack, or none, and enables Buy to match.
    void highlight(std::optional<int> position);

    Design _design;
    /// The server may send its list again while the shop is open.
    std::vector<CreditsInfo> _records;
    std::vector<Ref<Sprite>> _packs;
    Ref<DisplayObject> _buyButton;
    std::optional<int> _highlighted;
    /// Outlasts the highlight while the billing service starts.
    QString _selectedProduct;
    CreditsInfo _lastChosenPack;
};

} // namespace kardelo
