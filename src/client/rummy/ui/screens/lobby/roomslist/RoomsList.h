#pragma once

#include "client/rummy/ui/utils/Asset.h"
#include "runtime/core/Timer.h"

#include <deque>

namespace kardelo {

class GestureScrollPane;
class RoomFilter;
class RoomItem;

/// The server's rooms as rows that follow its changes, with a filter for the bet, the size and the game.
class RoomsList : public Asset {
public:
    explicit RoomsList(const Ref<Sprite>& display);

    /// Removes the rows, and stops following the server.
    void cleanUp() override;

private:
    void addFilters();
    void addTabs();

    void fill();
    void updateRows();
    void onRoomsChanged();

    void toggle(RoomFilter& filter);
    void onFilterChosen();
    /// Empties the list, and lines up the rows that pass the filters.
    void lineUpRows();
    void showNextRow();

    Ref<Sprite> _container;
    Ref<GestureScrollPane> _pane;
    std::vector<Ref<RoomFilter>> _filters;
    std::vector<Ref<RoomItem>> _rows;
    std::deque<Ref<RoomItem>> _pendingRows;
    Timer _rowTimer;
};

} // namespace kardelo
