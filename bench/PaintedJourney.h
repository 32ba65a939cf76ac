#pragma once

#include "journeys/table/TableJourney.h"
#include "runtime/display/Renderer.h"

namespace kardelo {

/// A journey outside any test, on a large screen that is painted the way the window paints it.
class PaintedJourney : public TableJourney {
public:
    static constexpr QSize SCREEN{1920, 1080};

    /// Starts the client as a guest whom the server knows, and paints the lobby.
    void openLobby();
    /// From the lobby to a table of five, up to where the player has drawn a fourteenth card.
    void drawAtFullTable();

    /// Paints what has changed.
    void paint();
    void paintEverything();

private:
    void TestBody() override {}

    Renderer _renderer;
    QImage _picture;
};

} // namespace kardelo
