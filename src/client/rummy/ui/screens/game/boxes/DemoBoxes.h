#pragma once

#include "client/rummy/ui/screens/game/boxes/MessageBox.h"

namespace kardelo {

/// The dealer's greeting at the start of the demo game.
class DelearWelcomeScreen : public MessageBox {
public:
    explicit DelearWelcomeScreen(const QString& message = "Welcome to the Demo...");
};

/// One instruction of the demo game. Each is opaque and of the same size, so it hides the one before.
class DemoMegsBox : public MessageBox {
public:
    explicit DemoMegsBox(const QString& message);
};

} // namespace kardelo
