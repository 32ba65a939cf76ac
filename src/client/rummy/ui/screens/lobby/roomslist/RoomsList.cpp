/*
 * Keeps one row for each room that is not hidden and shows those that all filters accept. `fill`
 * reads the rooms anew and rebuilds the rows and the filters' values, then `lineUpRows` queues the
 * accepted rows, and `showNextRow` moves them into the container one at a time. The timed build-up
 * and the filtering share this queue, so each new start stops the timer and empties the queue
 * first. Between rebuilds `updateRows` refreshes the player counts on every frame. `cleanUp` has
 * to be called when the list closes, as it ends the listeners and the timer.
 */
#include "client/rummy/ui/screens/lobby/roomslist/RoomsList.h"

#include "client/Global.h"
#include "client/generic/ui/GestureScrollPane.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/events/RummyEvent.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/screens/lobby/roomslist/RoomFilter.h"
#include "client/rummy/ui/screens/lobby/roomslist/RoomItem.h"
#include "client/rummy/ui/screens/lobby/roomslist/RoomListTabBtn.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr QRectF PANE_AREA(5, 150, 950, 500);
constexpr Milliseconds ROW_INTERVAL = 50;
constexpr std::array TAB_TITLES{"Beginners", "High Rollers", "Tournament"};

constexpr RoomFilter::Column COLUMNS[] = {
    {"betDropDownBtn", "betAmount_txt", [](const RoomRecord& room) { return room.betText(); }, &RoomRecord::bet},
    {"playerDropDownBtn", "playerCount_txt", [](const RoomRecord& room) { return QString::number(room.capacity); },
     &RoomRecord::capacity},
    {"typerDropDownBtn", "gameType_txt", [](const RoomRecord& room) { return room.gameType; }, nullptr},
};

constexpr std::pair<const char*, const char*> TEXTS[] = {
    {"title_txt", "room_list.title"},       {"room_label", "room_list.room"}, {"bet_label", "bet_amount_label"},
    {"players_label", "room_list.players"}, {"game_label", "room_list.game"}, {"empty_txt", "room_list.empty"},
};

} // namespace

RoomsList::RoomsList(const Ref<Sprite>& display) : Asset(display), _container(display->child<Sprite>("roomScoroll_mc"))
{
    for (const auto& [path, key] : TEXTS)
        LocaleManager::getInstance()->setFieldText(display->child<TextField>(path), key);
    _pane = _display->addChild(makeScrollPane(_container, PANE_AREA));
    // Added after the pane, so the panels open above the rows, and before `fill`, which offers
    // them their values.
    addFilters();
    addTabs();
    fill();
    addEventListener(ENTER_FRAME, this, &RoomsList::updateRows);
    Communicator::getInstance()->addEventListener(RummyEvent::ROOM_ADDED_REMOVE_EVENT, this,
                                                  &RoomsList::onRoomsChanged);
}

void RoomsList::cleanUp()
{
    Communicator::getInstance()->removeEventListeners(this);
    removeEventListeners(ENTER_FRAME, this);
    _rows.clear();
    lineUpRows();
}

void RoomsList::addFilters()
{
    for (const RoomFilter::Column& column : COLUMNS) {
        // The reference is to the panel, not to its entry in `_filters`, so the listener's capture
        // stays valid when more are added.
        RoomFilter& filter = *_filters.emplace_back(_display->addChild(make<RoomFilter>(*_display, column)));
        filter.addEventListener(Event::CHANGE, this, &RoomsList::onFilterChosen);
        _display->child(column.button)->addEventListener(PointerEvent::TAP, this, [this, &filter] { toggle(filter); });
    }
}

void RoomsList::addTabs()
{
    // Only the first has any rooms: all of them.
    for (const char* title : TAB_TITLES)
        _display->addChild(make<RoomListTabBtn>(title))->setSelected(title == TAB_TITLES.front());
}

void RoomsList::fill()
{
    const std::vector<RoomRecord> rooms = RoomRecord::readAll();
    _rows.clear();
    for (const RoomRecord& room : rooms)
        _rows.push_back(make<RoomItem>(room));
    for (const auto& filter : _filters)
        filter->offer(rooms);

    lineUpRows();
    // The first row appears at once and the timer brings the others: with 10 rows accepted, it
    // runs 9 times and the last comes after about 450 ms.
    showNextRow();
    if (!_pendingRows.empty())
        _rowTimer.start(ROW_INTERVAL, {this, &RoomsList::showNextRow}, int(_pendingRows.size()));
}

void RoomsList::updateRows()
{
    for (const RoomRecord& room : RoomRecord::readAll()) {
        // Rows are matched by name. A room that has no row yet gets none here, as that takes
        // `fill`.
        for (const auto& row : _rows) {
            if (row->room().name == room.name)
                row->update(room);
        }
    }
}

void RoomsList::onRoomsChanged()
{
    if (Global::get().ui->lobbyScreen())
        fill();
}

void RoomsList::toggle(RoomFilter& filter)
{
    playButtonSound();
    // Closes the other panels, and opens this one only if it was closed, so a second tap on the
    // button closes it.
    for (const auto& each : _filters)
        each->setVisible(each == &filter && !filter.visible());
}

void RoomsList::onFilterChosen()
{
    for (const auto& filter : _filters)
        filter->setVisible(false);
    // With every filter at "All" the rooms are read again and the rows build up by the timer.
    // Otherwise the present rows are sifted and shown in one go.
    if (std::ranges::all_of(_filters, &RoomFilter::isAll))
        return fill();
    lineUpRows();
    while (!_pendingRows.empty())
        showNextRow();
}

void RoomsList::lineUpRows()
{
    _rowTimer.stop();
    _pendingRows.clear();
    _container->removeChildren();
    for (const auto& row : _rows) {
        if (std::ranges::all_of(_filters, [&](const auto& filter) { return filter->accepts(row->room()); }))
            _pendingRows.push_back(row);
    }
    _display->child("empty_txt")->setVisible(_pendingRows.empty());
    // A shorter list could otherwise lie wholly above the window.
    _pane->scrollTo(0);
}

void RoomsList::showNextRow()
{
    if (_pendingRows.empty())
        return;
    const Ref<RoomItem> row = _pendingRows.front();
    _pendingRows.pop_front();
    // The children already there give the place: the third row finds 2 and goes to twice the row
    // height.
    row->setY(row->height() * _container->numChildren());
    _container->addChild(row);
}

} // namespace kardelo
