#pragma once

#include "client/rummy/ui/screens/game/ScreenPanel.h"

namespace kardelo {

class Button;
class GestureScrollPane;
class KardeloCardModel;

/// The page beside the table that lists all that has happened there.
class GameLog : public ScreenPanel {
public:
    explicit GameLog(const Ref<Sprite>& design);

    /// Appends a row, with the card after the text if there is one. The span is set in the English font.
    void AddChatMessage(const QString& text, const Ref<KardeloCardModel>& card = nullptr, int spanStart = 0,
                        int spanEnd = 0);

    /// Leads back to the table; the game screen listens to it.
    const Ref<Button> btnQuit;

private:
    Ref<Sprite> _rows;
    Ref<GestureScrollPane> _scrollPane;
};

} // namespace kardelo
