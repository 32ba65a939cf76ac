#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// Covers the screen once the game server is gone. It stays until the player taps it, which ends the application.
class ConnectionLostPopup : public RummyPopup {
public:
    /// The player reads the language's own text, not the message.
    explicit ConnectionLostPopup(const QString& message);

    void show() override;
    /// Swapping screens closes every popup; this one has to outlast that.
    void close() override {}
};

} // namespace kardelo
