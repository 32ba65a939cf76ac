#pragma once

#include "client/rummy/ui/screens/game/ScreenPanel.h"

namespace kardelo {

class Button;
class GestureScrollPane;
class KeyboardEvent;
class TextField;

/// The page beside the table on which the players talk. A line shows only once the room has sent it back.
class PlayerChat : public ScreenPanel {
public:
    explicit PlayerChat(const Ref<Sprite>& design);

    /// Appends a line. When `start` and `end` differ, the first `end` characters are the sender's name and colon.
    void writeChat(const QString& text, int start = 0, int end = 0);
    /// Switches sending off for good, and says why.
    void disable(const QString& notice);

    /// Leads back to the table; the game screen listens to it.
    const Ref<Button> btnQuit;

private:
    void buildHistory();
    void onKeyDown(const KeyboardEvent& event);
    void send();

    Ref<TextField> _history;
    Ref<TextField> _input;
    Ref<Button> _chatBtn;
    Ref<GestureScrollPane> _scrollPane;
    bool _isDisabled = false;
};

} // namespace kardelo
