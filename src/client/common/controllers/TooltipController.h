#pragma once

#include "client/common/interfaces/ITimerListener.h"
#include "runtime/core/Static.h"

namespace kardelo {

class Bitmap;
class Sprite;
class TextField;

/// The one tooltip, which follows the pointer on the tooltip layer.
class TooltipController : public Object, public ITimerListener, public Singleton<TooltipController> {
public:
    explicit TooltipController(Token) {}

    void initialize();
    /// An empty text hides the tooltip.
    void setTooltip(const QString& text);

    void timerListener(Milliseconds time) override;

private:
    bool isActive() const { return !_text.isEmpty(); }
    void redraw();

    Ref<Sprite> _box;
    Ref<TextField> _field;
    Ref<Bitmap> _bitmap;
    QString _text;
};

} // namespace kardelo
