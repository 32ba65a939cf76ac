#pragma once

#include "support/StageTest.h"

namespace kardelo {

/// A fixture with a screen and the game's real art.
class ArtTest : public StageTest {
public:
    /// Has the asset manager load bundles, by default all of them, and waits for that.
    void loadBundles(const QStringList& names = {"Lobby", "Popups", "ChooseTables", "Demogameplay", "Gameplay"});
    /// Sizes the screen and works out the scale factors, as the start-up does.
    void useScreen(int width, int height);
};

} // namespace kardelo
