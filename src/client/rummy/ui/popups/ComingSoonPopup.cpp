/*
 * The time on screen counts from the end of the opening, when the popup registers with
 * `TimerManager`. `close()` unregisters before it closes, so the timer calls stop however the
 * popup comes to be closed.
 */
#include "client/rummy/ui/popups/ComingSoonPopup.h"

#include "client/common/controllers/TimerManager.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"

namespace kardelo {

namespace {

constexpr QPointF PLACE{18.95, 316.95};
constexpr Milliseconds TIME_ON_SCREEN = 1000;

} // namespace

ComingSoonPopup::ComingSoonPopup() : RummyPopup(RummyEmbeddedAssets::Popup_ComingSoonPopup)
{
    setPosition(PLACE);
    centerAcrossWhenShown();
}

void ComingSoonPopup::afterAnimComplete()
{
    _shownAt = TimerManager::time();
    TimerManager::getInstance()->registerListener(this);
    RummyPopup::afterAnimComplete();
}

void ComingSoonPopup::timerListener(Milliseconds time)
{
    // Both times have to come from the clock of `TimerManager`. A popup shown at 5000 closes at
    // the first call with a time of 6000 or more.
    if (time - _shownAt >= TIME_ON_SCREEN)
        close();
}

void ComingSoonPopup::close()
{
    TimerManager::getInstance()->unregisterListener(this);
    RummyPopup::close();
}

} // namespace kardelo
