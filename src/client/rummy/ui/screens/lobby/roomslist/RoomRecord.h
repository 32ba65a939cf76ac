#pragma once

#include <QString>

#include <vector>

namespace kardelo {

/// What the room list shows of one room. The name is its key.
struct RoomRecord {
    /// The status of a room that lets nobody in any more.
    static constexpr int STATUS_CLOSED = 3;

    /// The server's rooms that are not hidden, ordered by their group.
    static std::vector<RoomRecord> readAll();

    QString betText() const;

    QString name;
    int bet = 0;
    int users = 0;
    int capacity = 0;
    QString gameType;
    int id = 0;
    bool isPasswordProtected = false;
    int status = 0;
};

} // namespace kardelo
