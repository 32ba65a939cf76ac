#pragma once

#include "runtime/display/DisplayObject.h"

namespace kardelo {

class TextField;

/// Turns what the pointer and the keyboard do into the events of the display tree. Points are on the stage.
/// What a listener throws is logged, and the remaining events are still sent.
class StageInput {
public:
    explicit StageInput(Stage& stage) : _stage(stage) {}

    void press(QPointF point);
    void move(QPointF point);
    /// Also taps the pressed object, if the pointer is still on it and has not dragged or scrolled it meanwhile.
    void release(QPointF point);
    /// The coming release is not to be a tap.
    void cancelTap() { _pressed = nullptr; }
    void twoFingerTap(QPointF point);
    /// The finger has lifted, or the mouse has left the window.
    void leave();

    /// `text` is what the key types, if anything.
    void keyDown(Key key, const QString& text = {});
    void keyUp(Key key, const QString& text = {});
    /// From an input method: text that is finished, and text that is still being composed.
    void inputText(const QString& committed, const QString& composing = {});
    /// The input field with the focus, or empty.
    Ref<TextField> editedField() const;

    QPointF position() const { return _position; }
    bool isDown() const { return _isDown; }
    /// Whether the hand cursor should show.
    bool isOverButton() const;

    void startDrag(DisplayObject& object, bool lockCenter, std::optional<QRectF> limits);
    void stopDrag() { _drag = {}; }

private:
    struct Drag {
        WeakRef<DisplayObject> object;
        QPointF offset;
        std::optional<QRectF> limits;
    };

    Ref<DisplayObject> moveTo(QPointF point);
    bool hasCarriedPressedObject() const;
    void hover(const Ref<DisplayObject>& target);
    void showButtonState();
    void moveFocus(const Ref<DisplayObject>& target);
    void followDrag();
    void send(const Ref<DisplayObject>& target, const char* type);
    void sendUpToStage(const Ref<DisplayObject>& target, const char* type);
    void sendKey(const KeyboardEvent& event);

    Stage& _stage;
    QPointF _position;
    bool _isDown = false;
    /// What a release would tap, and where the pointer and that object's origin were at the press.
    WeakRef<DisplayObject> _pressed;
    QPointF _pressPosition;
    QPointF _pressedOrigin;
    WeakRef<DisplayObject> _hovered;
    /// The hovered object and its ancestors, innermost first, as they were when the pointer entered.
    std::vector<WeakRef<DisplayObject>> _entered;
    Drag _drag;
};

} // namespace kardelo
