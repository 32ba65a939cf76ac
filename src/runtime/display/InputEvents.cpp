/*
 * Builds pointer and keyboard events, and works out the local position and character code when
 * asked.
 */
#include "runtime/display/InputEvents.h"

#include "runtime/display/DisplayObject.h"

namespace kardelo {

PointerEvent::PointerEvent(const QString& type, QPointF stagePosition, bool buttonDown)
    : Cloneable(type, type != ROLL_OVER && type != ROLL_OUT), _stagePosition(stagePosition), _buttonDown(buttonDown)
{
}

QPointF PointerEvent::localPosition() const
{
    const auto object = target().as<DisplayObject>();
    // Without a display object as target, the stage position is returned unchanged.
    return object ? object->globalToLocal(_stagePosition) : _stagePosition;
}

KeyboardEvent::KeyboardEvent(const QString& type, Key key, QString text)
    : Cloneable(type, true), _key(key), _text(std::move(text))
{
}

int KeyboardEvent::charCode() const
{
    if (_key == Key::Enter)
        return '\r';
    // This is the first UTF-16 unit, so a character beyond 0xFFFF gives its high surrogate.
    return _text.isEmpty() ? 0 : _text.front().unicode();
}

} // namespace kardelo
