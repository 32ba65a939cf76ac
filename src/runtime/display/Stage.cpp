/*
 * Holds the screen's size and colour, the focus and the change callback, and falls back to itself
 * when a hit test finds nothing, so that a pointer target is never empty.
 */
#include "runtime/display/Stage.h"

#include "runtime/display/HitTest.h"
#include "runtime/display/StageInput.h"
#include "runtime/display/TextField.h"

namespace kardelo {

Stage::Stage(Token) : _input(std::make_unique<StageInput>(*this)) {}

Stage::~Stage() = default;

void Stage::setScreenSize(int width, int height)
{
    if (width < 1 || height < 1)
        throw Error(QString("A screen cannot be %1 by %2").arg(width).arg(height));
    _stageWidth = width;
    _stageHeight = height;
    invalidate();
}

void Stage::setColor(Color color)
{
    _color = color;
    invalidate();
}

void Stage::setFocus(const Ref<DisplayObject>& object)
{
    const Ref<DisplayObject> previous = _focus;
    const Ref<DisplayObject> next = object;
    if (next == previous)
        return;
    _focus = next;
    // Text fields learn of the change before the events go out, so listeners find them up to date.
    if (const auto field = previous.as<TextField>())
        field->setFocused(false);
    if (const auto field = next.as<TextField>())
        field->setFocused(true);

    if (previous)
        previous->dispatchEvent(Event(FOCUS_OUT));
    // A listener of FOCUS_OUT may have moved the focus on, and then `next` must not hear that it
    // has it.
    if (next && next == _focus)
        next->dispatchEvent(Event(FOCUS_IN));
}

Ref<DisplayObject> Stage::targetAt(QPointF point)
{
    DisplayObject* target = HitTest::target(*this, point);
    return target ? target : this;
}

void Stage::pictureChanged()
{
    if (_onChange)
        _onChange();
}

} // namespace kardelo
