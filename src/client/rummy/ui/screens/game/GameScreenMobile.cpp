#include "client/rummy/ui/screens/game/GameScreenMobile.h"

#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/ui/screens/game/HUDGameplay.h"
#include "client/rummy/ui/screens/game/Table.h"

namespace kardelo {

GameScreenMobile::GameScreenMobile()
    : AbstractGameScreen(RummyAssetManager::getInstance()->getAsset("GameScreen")),
      _hud(make<HUDGameplay>(_display->child<Sprite>("hud"))),
      _table(make<Table>(_display->child<Sprite>("table")))
{
    // A widget goes on top of its holder, but the table is the background of everything else.
    _display->setChildIndex(_table, 0);
}

} // namespace kardelo
