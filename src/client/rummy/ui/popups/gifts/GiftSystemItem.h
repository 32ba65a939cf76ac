#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

/// One cell of the gift store. A tap picks it, and another drops it again.
class GiftSystemItem : public KardeloSprite {
public:
    static constexpr auto SELECT = "select";
    static constexpr auto DE_SELECT = "deSelect";

    GiftSystemItem();

    /// Fills the cell, which is hidden until then. `index` is its place in its tab.
    void dataSet(const GiftShopItemInfo& gift, int index);
    int id() const { return _id; }
    const GiftShopItemInfo& data() const { return _data; }

    bool selected() const { return _selected; }
    /// Raises `SELECT` or `DE_SELECT`, whether or not that is a change.
    void setSelected(bool selected);
    void initFirstItemDefaultSelect() { setSelected(true); }

    /// These two raise nothing.
    void selectThis();
    void deselectThis();

private:
    void onTap() { setSelected(!_selected); }

    GiftShopItemInfo _data;
    int _id = 0;
    bool _selected = false;
};

} // namespace kardelo
