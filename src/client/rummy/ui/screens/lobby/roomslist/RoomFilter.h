#pragma once

#include "client/rummy/ui/screens/lobby/roomslist/RoomRecord.h"
#include "runtime/display/Sprite.h"

namespace kardelo {

class TextField;

/// The drop-down panel of one column of the room list. It dispatches `Event::CHANGE` after every choice.
class RoomFilter : public Sprite {
public:
    /// The names of a column's button and header field, and how it reads a room.
    struct Column {
        const char* button;
        const char* header;
        QString (*textOf)(const RoomRecord&);
        /// What the values are sorted by. Without it they stand in the order in which they were met.
        int RoomRecord::*order;
    };

    /// Places itself, hidden, under its button in `list`.
    RoomFilter(const Sprite& list, const Column& column);

    /// Lists "All" and each value that these rooms have, and hides the panel. The choice stays.
    void offer(std::vector<RoomRecord> rooms);

    bool isAll() const { return !_choice; }
    bool accepts(const RoomRecord& room) const { return isAll() || *_choice == _column.textOf(room); }

private:
    /// Empty for "All".
    using Choice = std::optional<QString>;

    void addItem(const Choice& choice);
    void addBox();
    void choose(const Choice& choice);

    Column _column;
    Ref<TextField> _header;
    Choice _choice;
};

} // namespace kardelo
