/*
 * Shows a message with a number that falls by one each second, and then empties the box.
 * Construction sets the text and, for a positive count, registers with the timer manager;
 * `timerListener` does the counting and `cleanUp` ends it. With a count of zero or less the number
 * is hidden and the box does not register.
 */
#include "client/rummy/ui/screens/game/boxes/CountDownScreen.h"

#include "client/common/controllers/TimerManager.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/managers/LocaleManager.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr Milliseconds STEP = 1000;

} // namespace

CountDownScreen::CountDownScreen(int count, const std::optional<QString>& message, int spanStart, int spanEnd)
    : CountDownScreen(RummyAssets::COUNT_DOWN_BOX, count, message ? *message : localised("count_down_default"))
{
    if (!message)
        _display.cast<MovieClip>()->gotoAndStop("beforeDeal");
    // Equal ends mean that there is no span. The text is already in the field, because the
    // delegated constructor has run.
    if (spanStart != spanEnd)
        LocaleManager::getInstance()->setEngFormat(field(), spanStart, spanEnd);
}

CountDownScreen::CountDownScreen(const QString& linkageName, int count, const QString& message)
    : MessageBox(linkageName, "mcTextDisplay.msg_txt", message, CENTRE), _count(count)
{
    alignText();
    _display->child("timerMc")->setVisible(count > 0);
    if (count > 0) {
        writeCount();
        TimerManager::getInstance()->registerListener(this);
    }
}

void CountDownScreen::timerListener(Milliseconds now)
{
    if (now - _lastUpdateTime < STEP)
        return;
    _lastUpdateTime = now;
    // A count of 2 shows 2, 1 and 0, and the box empties on the step after 0.
    if (_count <= 0)
        return cleanUp();
    --_count;
    writeCount();
}

void CountDownScreen::cleanUp()
{
    _count = -1;
    TimerManager::getInstance()->unregisterListener(this);
    MessageBox::cleanUp();
}

void CountDownScreen::writeCount() const
{
    _display->child<TextField>("timerMc.txt")->setText(QString::number(_count));
}

} // namespace kardelo
