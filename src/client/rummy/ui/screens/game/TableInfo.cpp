/*
 * Fills a panel with the bet, the room's name and its kind, and shows it for a short time. `show`
 * starts listening to the timer, and `timerListener` ends the showing with the same `cleanUp` that
 * the owner may call earlier. The texts come from `tableBet`, which needs the current room to be
 * set.
 */
#include "client/rummy/ui/screens/game/TableInfo.h"

#include "client/BuildType.h"
#include "client/common/controllers/TimerManager.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/ui/screens/game/RoomKind.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr Milliseconds SHOW_TIME = 3000;

} // namespace

TableInfo::TableInfo() : KardeloSprite(RummyEmbeddedAssets::GameScreen_TableInfo_Mc)
{
    clip()->gotoAndStop(BuildType::isAndroid() ? 2 : 1);
}

void TableInfo::tableBet(qint64 bet)
{
    const GameData& game = GameData::get();
    const bool isQuick = game.isPlayNow || game.room->name.startsWith('I');
    _display->child<TextField>("tableBet_txt")->setText(QString::number(bet));
    _display->child<TextField>("tableID_txt")->setText(isQuick ? QUICK_PLAY_NAME : game.room->name);
    _display->child<TextField>("tableName_txt")
        ->setText(isSingleRoundRoom(*game.room) ? "Single Round" : game.room->groupId);
}

void TableInfo::show(const Ref<Sprite>& container)
{
    container->addChild(this);
    // Stamping the time here gives a new showing its full three seconds, and calling `show` again
    // while the panel is open starts them afresh.
    _lastUpdateTime = TimerManager::time();
    TimerManager::getInstance()->registerListener(this);
}

void TableInfo::timerListener(Milliseconds now)
{
    if (now - _lastUpdateTime > SHOW_TIME)
        cleanUp();
}

void TableInfo::cleanUp()
{
    TimerManager::getInstance()->unregisterListener(this);
    removeFromParent();
}

} // namespace kardelo
