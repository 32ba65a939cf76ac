/*
 * Finds the current game screen and adapts its argument-free methods to event listeners, going
 * through the template `forward` so that both forms share the screen check.
 */
#include "client/rummy/controllers/handlers/GameScreenConcern.h"

#include "client/Global.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/screens/game/GameScreen.h"

namespace kardelo {

Ref<GameScreen> GameScreenConcern::screen()
{
    const auto& ui = Global::get().ui;
    return ui ? ui->gameScreen() : nullptr;
}

void GameScreenConcern::forward(const QString& type, void (GameScreen::*operation)())
{
    forward<Event>(type, [operation](GameScreen& table, const Event&) { (table.*operation)(); });
}

} // namespace kardelo
