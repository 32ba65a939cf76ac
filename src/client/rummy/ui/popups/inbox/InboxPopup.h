#pragma once

#include "client/rummy/ui/popups/CloseByTapPopup.h"

namespace kardelo {

class GestureScrollPane;
class InboxItem;

/// The gifts that wait for the player, as they were when it was opened. It closes when its last row has been taken.
class InboxPopup : public CloseByTapPopup {
public:
    InboxPopup();

    const std::vector<Ref<InboxItem>>& rows() const { return _rows; }

private:
    void addRow(const Ref<InboxItem>& row);
    void take(const Ref<InboxItem>& row, bool useNow);
    void removeRow(const Ref<InboxItem>& row);
    void onRowsSettled();

    Ref<GestureScrollPane> _pane;
    Ref<Sprite> _container;
    std::vector<Ref<InboxItem>> _rows;
    double _paneHeight = 0;
};

} // namespace kardelo
