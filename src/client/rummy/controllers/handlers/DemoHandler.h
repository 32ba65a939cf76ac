#pragma once

#include "client/rummy/controllers/handlers/GameScreenConcern.h"

namespace kardelo {

/// Follows the server through the demo game: it shows each prompt, and lets the player move only the card that the
/// lesson is about.
class DemoHandler : public GameScreenConcern {
public:
    DemoHandler();

private:
    /// Shows the prompt after a step that prepares the hand.
    void prompt(const QString& type, void (*prepare)(GameScreen&), void (GameScreen::*show)());
};

} // namespace kardelo
