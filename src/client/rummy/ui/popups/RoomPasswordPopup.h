#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// Asks for the password of a protected table. It stays open until the room is entered or the player gives up.
class RoomPasswordPopup : public RummyPopup {
public:
    explicit RoomPasswordPopup(QString roomId);

private:
    void onFieldTapped();
    void onOk();
    void join();
    void onClose();

    QString _roomId;
    Ref<TextField> _password;
    Ref<TextField> _error;
};

} // namespace kardelo
