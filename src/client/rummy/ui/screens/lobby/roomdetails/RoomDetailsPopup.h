#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"
#include "client/rummy/ui/screens/lobby/roomslist/RoomRecord.h"

namespace kardelo {

/// One room of the room list, with the button that enters it as a watcher. It stays until the table replaces it.
class RoomDetailsPopup : public RummyPopup {
public:
    /// Closes the open one, if there is one.
    static void closePopup();

    explicit RoomDetailsPopup(const RoomRecord& room);

private:
    void showTexts(const RoomRecord& room);
    void showSeats(const RoomRecord& room);
    void onJoinTapped();
    void join();

    QString _roomName;
};

} // namespace kardelo
