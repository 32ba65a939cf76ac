#pragma once

#include "runtime/core/Event.h"

#include <QPointF>

namespace kardelo {

/// What a finger does, or the mouse, which acts as one finger. There is one family for both: a touch's begin and a
/// button's going down are `PRESS`, a click is `TAP`, and so on. All but the two roll events bubble.
class PointerEvent : public Cloneable<PointerEvent> {
public:
    static constexpr auto PRESS = "press";
    static constexpr auto MOVE = "move";
    static constexpr auto RELEASE = "release";
    /// Follows a release on the object that was pressed.
    static constexpr auto TAP = "tap";
    /// Two fingers at once, or the right mouse button.
    static constexpr auto TWO_FINGER_TAP = "twoFingerTap";
    /// The object has become, or has ceased to be, the pointer's target.
    static constexpr auto OVER = "over";
    static constexpr auto OUT = "out";
    /// The pointer has entered or left the object together with all its children.
    static constexpr auto ROLL_OVER = "rollOver";
    static constexpr auto ROLL_OUT = "rollOut";

    explicit PointerEvent(const QString& type, QPointF stagePosition = {}, bool buttonDown = false);

    QPointF stagePosition() const { return _stagePosition; }
    double stageX() const { return _stagePosition.x(); }
    double stageY() const { return _stagePosition.y(); }
    /// The position in the coordinates of the target.
    QPointF localPosition() const;
    double localX() const { return localPosition().x(); }
    double localY() const { return localPosition().y(); }
    /// Whether the finger or the button is down.
    bool buttonDown() const { return _buttonDown; }

private:
    QPointF _stagePosition;
    bool _buttonDown;
};

enum class Key { Other, Enter, Escape, Tab, Backspace, Delete, Left, Right, Home, End };

/// A key, sent to the object with the focus, or else to the stage. It bubbles.
class KeyboardEvent : public Cloneable<KeyboardEvent> {
public:
    static constexpr auto KEY_DOWN = "keyDown";
    static constexpr auto KEY_UP = "keyUp";

    KeyboardEvent(const QString& type, Key key, QString text = {});

    Key key() const { return _key; }
    /// The code of the key's character: 13 for Enter, 0 when it has none.
    int charCode() const;

private:
    Key _key;
    QString _text;
};

} // namespace kardelo
