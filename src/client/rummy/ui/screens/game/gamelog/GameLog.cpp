/*
 * Stacks the messages of the game in one scrolling column. Each message becomes a row placed at
 * the present height of the column, so the order of calls is the order on the page, and the pane
 * is scrolled once the column is tall enough.
 */
#include "client/rummy/ui/screens/game/gamelog/GameLog.h"

#include "client/generic/ui/GestureScrollPane.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/screens/game/gamelog/GameLogMsg.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/Display.h"

namespace kardelo {

namespace {

constexpr QRectF PANE(25, 100, 960, 525);
constexpr double ROW_SCALE = 3;
constexpr double SCROLL_THRESHOLD = 104;

} // namespace

GameLog::GameLog(const Ref<Sprite>& design)
    : ScreenPanel(design),
      btnQuit(design->child<Button>("btnQuit")),
      _rows(make<Sprite>()),
      _scrollPane(design->addChild(makeScrollPane(_rows, PANE)))
{
    LocaleManager::getInstance()->setFieldText(design->child<TextField>("game_log_title"), "game_log_title");
    // The rows grow without limit, and as one raster they would all be painted again for every new one.
    _rows->setCacheAsBitmap(false);
    layout();
}

void GameLog::AddChatMessage(const QString& text, const Ref<KardeloCardModel>& card, int spanStart, int spanEnd)
{
    const auto row = make<GameLogMsg>(text, card, spanStart, spanEnd);
    // The height is read before the row is added, so it marks where the last row ends. The first
    // row lands at 0.
    row->setY(_rows->height());
    row->setScale(ROW_SCALE);
    _rows->addChild(row);
    if (_rows->height() >= SCROLL_THRESHOLD)
        _scrollPane->scrollTo(1);
}

} // namespace kardelo
