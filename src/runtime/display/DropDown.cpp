/*
 * Draws the closed control and builds its list anew at each opening. `open` puts a transparent
 * shield over the whole stage and the list inside it, so `_shield` is both the owner of the open
 * list and the sign that it is open. A press records where the finger went down and starts a drag
 * of the rows; the tap that may follow is compared with that place to tell picking from scrolling.
 * Only a picked row dispatches `CHANGE`, setting the index or the entries does not.
 */
#include "runtime/display/DropDown.h"

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr Color FACE = 0xFFFCF4;
constexpr Color EDGE = 0xA9A08B;
constexpr Color SELECTED_ROW = 0xF8D77E;
constexpr double CORNER = 12;
constexpr double ARROW_SPACE = 13;
constexpr double NARROWEST_LIST = 124;
constexpr double ROW_INDENT = 12;
/// A finger that has moved further than this was scrolling the list.
constexpr double TAP_TOLERANCE = 8;

Ref<TextField> createLabel(double width, double height, TextAlign align)
{
    const auto label = make<TextField>();
    label->setDefaultTextFormat({.size = 17, .bold = true, .align = align});
    label->setSize(width, height);
    label->setVerticalAlign(TextField::VerticalAlign::Middle);
    label->setShrinkToFit(true);
    // A tap on the text must reach the control or row around it, which has the listener.
    label->setMouseEnabled(false);
    return label;
}

} // namespace

DropDown::DropDown(double width, double height)
    : _size(width, height), _caption(addChild(createLabel(width - ARROW_SPACE, height, TextAlign::Center)))
{
    graphics().lineStyle(1, EDGE).beginFill(FACE).drawRoundRect(0, 0, width, height, CORNER).endFill();
    const double left = width - ARROW_SPACE;
    const double top = height / 2 - 2;
    graphics()
        .lineStyle()
        .beginFill(EDGE)
        .moveTo(left, top)
        .lineTo(left + 9, top)
        .lineTo(left + 4.5, top + 6)
        .endFill();

    setButtonMode(true);
    addEventListener(PointerEvent::TAP, this, &DropDown::open);
    // The list hangs on the stage and not below this control, so it would stay behind when the
    // control leaves.
    addEventListener(REMOVED_FROM_STAGE, this, &DropDown::close);
}

void DropDown::setEntries(std::vector<Entry> entries)
{
    // Open rows hold indexes into the old entries, so they have to go first.
    close();
    _entries = std::move(entries);
    _selectedIndex = -1;
    _caption->setText({});
    if (!_entries.empty())
        setSelectedIndex(0);
}

void DropDown::setSelectedIndex(int index)
{
    if (index < 0 || index >= std::ssize(_entries))
        throw Error(QString("%1 has no entry %2").arg(path()).arg(index));
    _selectedIndex = index;
    const Entry& entry = _entries[index];
    _caption->setTextColor(entry.color);
    _caption->setText(entry.brief.isEmpty() ? entry.label : entry.brief);
}

void DropDown::open()
{
    if (isOpen() || !stage() || _entries.empty())
        return;
    _shield = stage()->addChild(make<Sprite>());
    // A fill with alpha 0 paints nothing, but gives the shield an area that takes taps.
    _shield->graphics().beginFill(0, 0).drawRect(stage()->screenRect()).endFill();
    _shield->addEventListener(PointerEvent::TAP, this, [this](const PointerEvent& event) {
        if (event.target() == _shield)
            close();
    });
    // `createList` adds a listener to `_shield`, so the shield must exist before this call.
    _shield->addChild(createList());
}

void DropDown::close()
{
    // `_shield` is cleared before the removal, so a `close` called during it finds nothing open.
    if (isOpen())
        std::exchange(_shield, nullptr)->removeFromParent();
}

Ref<Sprite> DropDown::createList()
{
    const int count = int(_entries.size());
    const QSizeF size(std::max(_size.width(), NARROWEST_LIST), std::min(count, _rowCount) * ROW_HEIGHT);
    // The height that is out of view: 8 entries with 5 rows shown make 352 - 220 = 132, and 0 if
    // all fit.
    const double overflow = count * ROW_HEIGHT - size.height();

    const auto list = make<Sprite>();
    list->graphics().lineStyle(1, EDGE).beginFill(FACE).drawRoundRect(0, 0, size.width(), size.height(), CORNER);
    const QPointF below = localToGlobal({0, _size.height() + 2});
    // The outer `max` wins, so a list larger than the stage starts at 0 and keeps its first rows
    // in reach.
    list->setPosition(std::max(std::min(below.x(), stage()->stageWidth() - size.width()), 0.0),
                      std::max(std::min(below.y(), stage()->stageHeight() - size.height()), 0.0));

    const auto window = make<Shape>();
    window->graphics().beginFill(0).drawRect({{}, size}).endFill();
    const auto rows = list->addChild(make<Sprite>());
    rows->setMask(window);
    // The selected row starts on top unless that would leave a gap below the last one: with an
    // overflow of 132, index 6 asks for 264 and gets 132.
    rows->setY(-std::min(_selectedIndex * ROW_HEIGHT, overflow));
    for (int index = 0; index < count; ++index)
        rows->addChild(createRow(index, size.width()));

    // The listener is kept by `rows` itself, so a strong reference in it would form a cycle and
    // keep the list alive.
    const WeakRef<Sprite> dragged = rows;
    rows->addEventListener(PointerEvent::PRESS, this, [this, dragged, overflow](const PointerEvent& event) {
        _pressY = event.stageY();
        // No width in the limits means no sideways movement; y runs from `-overflow`, the last
        // rows, to 0, the first.
        dragged->startDrag(false, QRectF(0, -overflow, 0, overflow));
    });
    // Listening on the shield ends the drag even when the finger is lifted beside the list.
    _shield->addEventListener(PointerEvent::RELEASE, rows.get(), [dragged] { dragged->stopDrag(); });
    return list;
}

Ref<Sprite> DropDown::createRow(int index, double width)
{
    const auto row = make<Sprite>();
    row->setY(index * ROW_HEIGHT);
    row->graphics().beginFill(0, 0).drawRect(0, 0, width, ROW_HEIGHT).endFill();
    if (index == _selectedIndex)
        row->graphics().beginFill(SELECTED_ROW).drawRoundRect(3, 3, width - 6, ROW_HEIGHT - 6, CORNER).endFill();

    const auto label = row->addChild(createLabel(width - 2 * ROW_INDENT, ROW_HEIGHT, TextAlign::Left));
    label->setX(ROW_INDENT);
    label->setTextColor(_entries[index].color);
    label->setText(_entries[index].label);
    row->addEventListener(PointerEvent::TAP, this,
                          [this, index](const PointerEvent& event) { onRowTapped(index, event); });
    return row;
}

void DropDown::onRowTapped(int index, const PointerEvent& event)
{
    // Pressed at 300, a finger lifted at 308 still picks the row, and one lifted at 309 has
    // scrolled and leaves the list open.
    if (std::abs(event.stageY() - _pressY) > TAP_TOLERANCE)
        return;
    // Closing comes before `CHANGE`, so its listeners find the list gone and the new index set.
    // Picking the selected entry again merely closes.
    close();
    if (index == _selectedIndex)
        return;
    setSelectedIndex(index);
    dispatchEvent(Event(Event::CHANGE));
}

} // namespace kardelo
