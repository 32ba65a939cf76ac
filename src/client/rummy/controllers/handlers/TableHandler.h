#pragma once

#include "client/rummy/controllers/handlers/GameScreenConcern.h"

namespace kardelo {

class RoomJoinEvent;

/// Brings up the table when a room is entered, and tells it what happens there.
///
/// What an event does to the client's state and to the sounds happens also while there is no table.
class TableHandler : public GameScreenConcern {
public:
    TableHandler();

private:
    void listenToRoom();
    void listenToSeats();
    void listenToTurns();
    void listenToShows();
    void listenToDepartures();

    void onRoomJoin(const RoomJoinEvent& event);
    void queueNotice(const QString& message);
};

} // namespace kardelo
