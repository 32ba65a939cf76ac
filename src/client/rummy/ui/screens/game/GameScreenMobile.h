#pragma once

#include "client/rummy/ui/screens/game/AbstractGameScreen.h"

namespace kardelo {

class HUDGameplay;
class Table;

/// The table screen as it is designed for phones: the table under the in-game bar.
class GameScreenMobile : public AbstractGameScreen {
public:
    GameScreenMobile();

    Ref<HUDGameplay> hud() const { return _hud; }
    /// Empty after `cleanUp`.
    Ref<Table> table() const { return _table; }

protected:
    Ref<HUDGameplay> _hud;
    Ref<Table> _table;
};

} // namespace kardelo
