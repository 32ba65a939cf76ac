/*
 * Lays out the gifts of one tab in a scrolling grid and keeps track of the pick. Cells report
 * their taps by events; the handlers store the result with `setSelectedItemState`, which announces
 * it in a single event of its own.
 */
#include "client/rummy/ui/popups/gifts/GiftsSystemPopop.h"

#include "client/generic/ui/GestureScrollPane.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"

namespace kardelo {

namespace {

constexpr int COLUMNS = 4;
constexpr QSizeF CELL(105, 112);
// Four columns of 105 fill the width exactly. Two rows need 224, so the second one is already cut
// off slightly.
constexpr QSizeF AREA(420, 210);

} // namespace

GiftsSystemPopop::GiftsSystemPopop()
    : KardeloSprite(RummyEmbeddedAssets::Popup_GiftsSystemPopop), _pane(addChild(make<GestureScrollPane>()))
{
    _pane->setArea(AREA.width(), AREA.height());
}

void GiftsSystemPopop::setDataSet(const std::vector<GiftShopItemInfo>& gifts)
{
    const auto grid = make<Sprite>();
    _slots.clear();
    for (int i = 0; i < std::ssize(gifts); ++i) {
        const auto cell = grid->addChild(make<GiftSystemItem>());
        // The cell at index 6 falls in column 2 of row 1, which puts it at (210, 112).
        cell->setPosition(i % COLUMNS * CELL.width(), i / COLUMNS * CELL.height());
        cell->dataSet(gifts[i], i);
        cell->addEventListener(GiftSystemItem::SELECT, this, [this, i] { onSelect(i); });
        cell->addEventListener(GiftSystemItem::DE_SELECT, this, [this] { setSelectedItemState({}, NO_ITEM); });
        _slots.push_back(cell);
    }
    _pane->setSource(grid);
}

void GiftsSystemPopop::resetGalleryItems()
{
    for (const auto& cell : _slots)
        cell->deselectThis();
}

void GiftsSystemPopop::setSelectedItemState(const GiftShopItemInfo& gift, int index)
{
    _selectedGift = gift;
    _selectedItem = index;
    dispatchEvent(Event(OK_BTN_UPDATE));
}

// The other cells are cleared without events. If they raised `DE_SELECT`, its handler would report
// `NO_ITEM` in the middle of a new pick.
void GiftsSystemPopop::onSelect(int index)
{
    for (const auto& cell : _slots) {
        if (cell->id() != index)
            cell->deselectThis();
    }
    setSelectedItemState(_slots[index]->data(), index);
}

} // namespace kardelo
