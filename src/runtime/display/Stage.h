#pragma once

#include "runtime/core/Static.h"
#include "runtime/display/Sprite.h"

namespace kardelo {

class StageInput;

/// The root of the display tree, as large as the screen and never scaled. It hears every move and every release.
class Stage : public Sprite, public Singleton<Stage> {
public:
    static constexpr int FRAME_RATE = 30;

    explicit Stage(Token);
    ~Stage() override;

    /// The screen's size, 960 by 640 at first. `width()` and `height()` measure the children, as everywhere.
    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    QRectF screenRect() const { return {0, 0, double(_stageWidth), double(_stageHeight)}; }
    void setScreenSize(int width, int height);
    double screenDpi() const { return _screenDpi; }
    void setScreenDpi(double dpi) { _screenDpi = dpi; }
    /// What shows where nothing else does.
    Color color() const { return _color; }
    void setColor(Color color);

    /// The object that gets the keys, or empty. It loses the focus when it leaves the stage.
    Ref<DisplayObject> focus() const { return _focus; }
    void setFocus(const Ref<DisplayObject>& object);

    /// The object that a tap at this point would go to; the stage itself when there is no other.
    Ref<DisplayObject> targetAt(QPointF point);

    /// For whatever presents the stage: where input enters, and a call whenever the picture may have changed.
    StageInput& input() { return *_input; }
    void setOnChange(std::function<void()> onChange) { _onChange = std::move(onChange); }

private:
    void pictureChanged() override;

    std::unique_ptr<StageInput> _input;
    std::function<void()> _onChange;
    WeakRef<DisplayObject> _focus;
    int _stageWidth = 960, _stageHeight = 640;
    double _screenDpi = 240;
    Color _color = 0x000000;
};

} // namespace kardelo
