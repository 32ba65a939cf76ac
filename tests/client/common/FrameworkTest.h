#pragma once

#include "client/common/controllers/TimerManager.h"
#include "client/common/ui/ViewPort.h"
#include "runtime/art/Bundle.h"
#include "runtime/display/MovieClip.h"
#include "support/StageTest.h"

namespace kardelo {

/// A stage with the framework running on it, as the start-up leaves it.
struct FrameworkTest : StageTest {
    static constexpr Milliseconds TICK = TimerManager::TIMER_DELAY;

    FrameworkTest()
    {
        OrvaneGlobal::initControllers();
        OrvaneGlobal::get().stage = stage();
        OrvaneGlobal::get().viewPort = make<ViewPort>(stage());
        viewPort().container()->setInputEnabled(true);
        viewPort().gameOverlay()->setInputEnabled(false);
    }

    static ViewPort& viewPort() { return *OrvaneGlobal::get().viewPort; }

    static Ref<Sprite> box(const QRectF& rect, Color color = 0xFFFFFF)
    {
        const auto sprite = make<Sprite>();
        sprite->graphics().beginFill(color).drawRect(rect).endFill();
        return sprite;
    }

    /// A movie file around some classes.
    static QByteArray movie(const QByteArray& classes) { return "<bundle version='1'>" + classes + "</bundle>"; }
};

} // namespace kardelo
