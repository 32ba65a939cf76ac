#pragma once

#include "client/rummy/ui/screens/game/ScreenPanel.h"

namespace kardelo {

class Button;
class TextField;

/// The bar above the table: the quit button and the dealer's line.
class HUDGameplay : public ScreenPanel {
public:
    explicit HUDGameplay(const Ref<Sprite>& display);

    /// Replaces the line. The characters from `start` up to `end` (-1: the last) are in the English format.
    void AddChatMessage(const QString& text, int start = 0, int end = 0);

    Ref<Sprite> bg, dealerBox;
    Ref<Button> btnProfile, btnQuit;
    Ref<TextField> txtMessage;
};

} // namespace kardelo
