#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

class RoomsList;

/// The room list, over the whole screen. The lobby is hidden for as long as it is open.
class RoomListPopup : public RummyPopup {
public:
    /// Closes the open list, if there is one.
    static void closePopup();

    RoomListPopup();

    void close() override;

private:
    Ref<RoomsList> _list;
};

} // namespace kardelo
