/*
 * Marks the player as a spectator whenever a table screen is built.
 */
#include "client/rummy/ui/screens/game/AbstractGameScreen.h"

#include "client/rummy/data/GameData.h"

namespace kardelo {

AbstractGameScreen::AbstractGameScreen(const Ref<Sprite>& display) : Asset(display)
{
    GameData::get().isSpectator = true;
}

} // namespace kardelo
