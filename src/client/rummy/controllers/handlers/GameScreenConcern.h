#pragma once

#include "client/rummy/controllers/handlers/HandlerConcern.h"

namespace kardelo {

class GameScreen;

/// The base of the concerns that pass events on to the game screen.
class GameScreenConcern : public HandlerConcern {
protected:
    /// Empty in the lobby.
    static Ref<GameScreen> screen();

    /// Calls `tell` with the screen and the event, whenever such an event comes while there is a screen.
    template<class E, class Tell>
    void forward(const QString& type, Tell tell)
    {
        listen(type, this, [tell](const E& event) {
            if (const auto table = screen())
                tell(*table, event);
        });
    }
    /// The same for an operation of the screen that needs nothing of the event.
    void forward(const QString& type, void (GameScreen::*operation)());
};

} // namespace kardelo
