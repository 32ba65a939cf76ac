/*
 * Builds a drop-down panel from the values that one column has in a set of rooms, and keeps the
 * value chosen. The room list calls `offer` with fresh rooms to rebuild the items, and asks
 * `accepts` about its rows. A tap on an item runs `choose`, which stores the choice and updates
 * the header before it dispatches the change, so a listener already sees the new choice.
 */
#include "client/rummy/ui/screens/lobby/roomslist/RoomFilter.h"

#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/managers/LocaleManager.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr double LEFT_OF_BUTTON = 75;
constexpr double GAP_BELOW_BUTTON = 10;
/// More would run off the foot of the screen.
constexpr int ITEMS_PER_COLUMN = 11;
constexpr int AT_REST = 1;
constexpr int PRESSED = 2;

Ref<MovieClip> create(const char* linkageName)
{
    return RummyAssetManager::getInstance()->getAsset(linkageName);
}

QString captionOf(const std::optional<QString>& choice)
{
    return choice.value_or(localised("room_list.all"));
}

} // namespace

RoomFilter::RoomFilter(const Sprite& list, const Column& column)
    : _column(column), _header(list.child<TextField>(column.header))
{
    const auto button = list.child(column.button);
    setPosition(button->x() - LEFT_OF_BUTTON, button->boundsInParent().bottom() + GAP_BELOW_BUTTON);
    setVisible(false);
    _header->setText(captionOf(_choice));
}

void RoomFilter::offer(std::vector<RoomRecord> rooms)
{
    // Sorted by number and not by text, so a bet of 50 comes before one of 100. `removeDuplicates`
    // later keeps the first of equal texts, and with it this order.
    if (_column.order)
        std::ranges::stable_sort(rooms, {}, _column.order);
    QStringList values;
    for (const RoomRecord& room : rooms)
        values.append(_column.textOf(room));
    values.removeDuplicates();

    removeChildren();
    addItem(std::nullopt);
    for (const QString& value : values)
        addItem(value);
    addBox();
    setVisible(false);
}

void RoomFilter::addItem(const Choice& choice)
{
    const auto item = create(RummyAssets::DROP_DOWN_ITEM);
    // The number of children is the index of the new item, so `offer` adds the box only after the
    // last item. Index 12 lands in column 1, row 1.
    item->setPosition(item->width() * (numChildren() / ITEMS_PER_COLUMN),
                      item->height() * (numChildren() % ITEMS_PER_COLUMN));
    item->child<TextField>("name_txt")->setText(captionOf(choice));
    item->setMouseChildren(false);
    item->setButtonMode(true);
    addChild(item);

    MovieClip* const face = item.get();
    item->addEventListener(PointerEvent::PRESS, face, [face] { face->gotoAndStop(PRESSED); });
    for (const char* end : {PointerEvent::RELEASE, PointerEvent::ROLL_OUT})
        item->addEventListener(end, face, [face] { face->gotoAndStop(AT_REST); });
    item->addEventListener(PointerEvent::TAP, this, [this, choice] { choose(choice); });
}

void RoomFilter::addBox()
{
    // Measured before the box and the arrow are added, so it covers just the items. The box then
    // goes in at 0, behind them.
    const QSizeF size = bounds().size();
    const auto box = create(RummyAssets::DROP_DOWN_BOX);
    box->setWidth(size.width());
    box->setHeight(size.height());
    addChildAt(box, 0);
    // The panel starts 75 left of the button, so an arrow at 75 inside it lines up with the
    // button's x.
    addChild(create(RummyAssets::DROP_DOWN_ARROW))->setX(LEFT_OF_BUTTON);
}

void RoomFilter::choose(const Choice& choice)
{
    _choice = choice;
    _header->setText(captionOf(choice));
    _header->setTextFormat({.bold = true});
    dispatchEvent(Event(Event::CHANGE));
}

} // namespace kardelo
