#pragma once

#include "client/rummy/ui/popups/gifts/GiftSystemItem.h"

namespace kardelo {

class GestureScrollPane;

/// One tab of the gift store: a scrolling grid in which at most one gift is picked.
class GiftsSystemPopop : public KardeloSprite {
public:
    /// The pick has changed.
    static constexpr auto OK_BTN_UPDATE = "okBtnUpdate";
    static constexpr int NO_ITEM = -1;

    GiftsSystemPopop();

    void setDataSet(const std::vector<GiftShopItemInfo>& gifts);
    const std::vector<Ref<GiftSystemItem>>& slots() const { return _slots; }
    /// Shows every cell as not picked, and raises nothing.
    void resetGalleryItems();

    /// Stores a pick and raises `OK_BTN_UPDATE`.
    void setSelectedItemState(const GiftShopItemInfo& gift, int index);
    /// The index of the picked cell, or `NO_ITEM`; then the gift is empty too.
    int selectedItem() const { return _selectedItem; }
    const GiftShopItemInfo& selectedGift() const { return _selectedGift; }
    const QString& selectedGiftID() const { return _selectedGift.GiftID; }
    const QString& selectedGiftName() const { return _selectedGift.GiftName; }
    const QString& selectedGiftCategory() const { return _selectedGift.CategoryName; }
    int selectedCategoryID() const { return _selectedGift.CategoryID; }
    qint64 selectedGiftPrice() const { return _selectedGift.GiftPrice; }
    const QString& selectedImageName() const { return _selectedGift.ImageName; }
    QString selectedImagePath() const { return _selectedGift.GiftImageURL(); }

private:
    void onSelect(int index);

    Ref<GestureScrollPane> _pane;
    std::vector<Ref<GiftSystemItem>> _slots;
    GiftShopItemInfo _selectedGift;
    int _selectedItem = NO_ITEM;
};

} // namespace kardelo
