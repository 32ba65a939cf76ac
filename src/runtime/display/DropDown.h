#pragma once

#include "runtime/display/Sprite.h"

namespace kardelo {

class TextField;

/// The platform's own picker: it shows one of its entries and, when tapped, lists them over everything else.
/// It dispatches `Event::CHANGE` when the user picks another entry.
class DropDown : public Sprite {
public:
    struct Entry {
        QString label;
        int value = 0;
        /// Stands for the label on a control that is too narrow for it.
        QString brief = {};
        Color color = 0x1B1F2A;
    };

    static constexpr double ROW_HEIGHT = 44;

    DropDown(double width, double height);

    const std::vector<Entry>& entries() const { return _entries; }
    /// The first entry becomes the selected one.
    void setEntries(std::vector<Entry> entries);
    /// How many rows the open list shows at a time. A finger drags the others into view.
    void setRowCount(int count) { _rowCount = std::max(count, 1); }

    /// -1 without entries.
    int selectedIndex() const { return _selectedIndex; }
    /// Throws when there is no such entry.
    void setSelectedIndex(int index);

    bool isOpen() const { return bool(_shield); }
    /// Does nothing off the stage, and without entries.
    void open();
    void close();

private:
    Ref<Sprite> createList();
    Ref<Sprite> createRow(int index, double width);
    void onRowTapped(int index, const PointerEvent& event);

    QSizeF _size;
    Ref<TextField> _caption;
    std::vector<Entry> _entries;
    /// Holds the open list, and takes the tap beside it that closes it.
    Ref<Sprite> _shield;
    double _pressY = 0;
    int _selectedIndex = -1;
    int _rowCount = 5;
};

} // namespace kardelo
