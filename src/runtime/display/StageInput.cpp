/*
 * Turns pointer and key input into events on the display tree, each dispatch inside
 * `EventLoop::runTurn`. Press, move, release and two-finger tap all begin with `moveTo`, which
 * stores the position, moves a dragged object, and then finds the target and updates the hover
 * state. Listeners can therefore run before the caller has sent its own event. Keys go to the
 * focused object or else the stage, and a pressed key then edits the focused input field.
 */
#include "runtime/display/StageInput.h"

#include "runtime/core/EventLoop.h"
#include "runtime/display/Button.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

/// How far a finger may wobble during a tap.
constexpr double TAP_SLOP = 12;

} // namespace

void StageInput::press(QPointF point)
{
    const auto target = moveTo(point);
    // Set after `moveTo`, so the hover events of a fresh press still report the pointer as up.
    _isDown = true;
    _pressed = target;
    _pressPosition = point;
    _pressedOrigin = target->localToGlobal({});
    showButtonState();
    // The focus moves first, so a PRESS listener sees the new focus and can still change it.
    moveFocus(target);
    send(target, PointerEvent::PRESS);
}

void StageInput::move(QPointF point)
{
    sendUpToStage(moveTo(point), PointerEvent::MOVE);
    if (hasCarriedPressedObject()) {
        cancelTap();
        showButtonState();
    }
}

/// A row that scrolls stays under the finger, so the release alone would pass for a tap on it.
bool StageInput::hasCarriedPressedObject() const
{
    // Adds the ways across and down: 8 and 5 make 13, beyond the slop of 12. Pointer and object
    // must both have gone that far, so a finger wandering on a still button keeps its tap.
    const auto isFar = [](QPointF way) { return way.manhattanLength() > TAP_SLOP; };
    return _pressed && isFar(_position - _pressPosition) && isFar(_pressed->localToGlobal({}) - _pressedOrigin);
}

void StageInput::release(QPointF point)
{
    const auto target = moveTo(point);
    // Decided before RELEASE goes out, so its listeners can no longer cancel the tap.
    const bool isTap = std::exchange(_pressed, nullptr) == target;
    _isDown = false;
    showButtonState();
    sendUpToStage(target, PointerEvent::RELEASE);
    if (isTap)
        send(target, PointerEvent::TAP);
}

void StageInput::twoFingerTap(QPointF point)
{
    send(moveTo(point), PointerEvent::TWO_FINGER_TAP);
}

void StageInput::leave()
{
    hover(nullptr);
}

Ref<DisplayObject> StageInput::moveTo(QPointF point)
{
    _position = point;
    // Comes before the hit test, because moving the dragged object can change what lies under the
    // point.
    followDrag();
    const auto target = _stage.targetAt(point);
    hover(target);
    return target;
}

void StageInput::hover(const Ref<DisplayObject>& target)
{
    if (target == _hovered)
        return;
    const Ref<DisplayObject> previous = std::exchange(_hovered, target);
    // `showButtonState` reaches only the hovered button, so the one just left has to be reset
    // here.
    if (const auto button = previous.as<Button>())
        button->showState(Button::State::Up);
    showButtonState();

    std::vector<WeakRef<DisplayObject>> entered;
    for (Ref<DisplayObject> object = target; object; object = object->parent())
        entered.emplace_back(object);
    // From a button to the panel around it, `left` is button, panel, stage and `entered` is panel,
    // stage. Only the button gets ROLL_OUT, and nobody gets ROLL_OVER.
    const auto left = std::exchange(_entered, entered);

    send(previous, PointerEvent::OUT);
    for (const auto& object : left) {
        if (std::ranges::count(entered, object) == 0)
            send(object, PointerEvent::ROLL_OUT);
    }
    // Runs outermost first, the reverse of ROLL_OUT.
    for (auto object = entered.rbegin(); object != entered.rend(); ++object) {
        if (std::ranges::count(left, *object) == 0)
            send(*object, PointerEvent::ROLL_OVER);
    }
    send(target, PointerEvent::OVER);
}

void StageInput::showButtonState()
{
    using enum Button::State;
    if (const auto button = _hovered.as<Button>())
        button->showState(!_isDown ? Over : button == _pressed ? Down : Up);
}

bool StageInput::isOverButton() const
{
    return std::ranges::any_of(_entered, [](const auto& object) { return object && object->buttonMode(); });
}

void StageInput::moveFocus(const Ref<DisplayObject>& target)
{
    EventLoop::runTurn([&] {
        if (const auto field = target.as<TextField>(); field && field->isInput()) {
            // Placed before the focus arrives, since a focused field may slide its text away from
            // under the point.
            field->placeCaret(field->globalToLocal(_position));
            _stage.setFocus(field);
        } else if (editedField()) {
            _stage.setFocus(nullptr);
        }
    });
}

void StageInput::startDrag(DisplayObject& object, bool lockCenter, std::optional<QRectF> limits)
{
    const QPointF pointer = object.parent() ? object.parent()->globalToLocal(_position) : _position;
    // An object at 50 grabbed at 58 gets the offset -8, so a pointer at 100 puts it at 92.
    _drag = {&object, lockCenter ? QPointF() : object.position() - pointer, limits};
    followDrag();
}

void StageInput::followDrag()
{
    if (!_drag.object || !_drag.object->parent())
        return;
    QPointF place = _drag.object->parent()->globalToLocal(_position) + _drag.offset;
    if (_drag.limits) {
        // `std::clamp` needs its lower limit first, which a rectangle of negative size would
        // break.
        const QRectF limits = _drag.limits->normalized();
        place = {std::clamp(place.x(), limits.left(), limits.right()),
                 std::clamp(place.y(), limits.top(), limits.bottom())};
    }
    _drag.object->setPosition(place);
}

void StageInput::send(const Ref<DisplayObject>& target, const char* type)
{
    if (target)
        EventLoop::runTurn([&] { target->dispatchEvent(PointerEvent(type, _position, _isDown)); });
}

void StageInput::sendUpToStage(const Ref<DisplayObject>& target, const char* type)
{
    // Drags end on the stage's listeners, so those must hear it even when somebody below stops the event or throws.
    const PointerEvent event(type, _position, _isDown);
    EventLoop::runTurn([&] { target->dispatchEvent(event); });
    if (event.currentTarget() != &_stage)
        send(&_stage, type);
}

Ref<TextField> StageInput::editedField() const
{
    const auto field = _stage.focus().as<TextField>();
    return field && field->isInput() ? field : nullptr;
}

void StageInput::keyDown(Key key, const QString& text)
{
    sendKey(KeyboardEvent(KeyboardEvent::KEY_DOWN, key, text));
    // The field is looked up only now, after the listeners of KEY_DOWN may have moved the focus.
    if (key == Key::Other)
        inputText(text);
    else if (const auto field = editedField())
        EventLoop::runTurn([&] { field->pressKey(key); });
}

void StageInput::keyUp(Key key, const QString& text)
{
    sendKey(KeyboardEvent(KeyboardEvent::KEY_UP, key, text));
}

void StageInput::sendKey(const KeyboardEvent& event)
{
    const Ref<DisplayObject> target = _stage.focus() ? _stage.focus() : &_stage;
    EventLoop::runTurn([&] { target->dispatchEvent(event); });
}

void StageInput::inputText(const QString& committed, const QString& composing)
{
    if (const auto field = editedField()) {
        // Comes first because `type` scrolls to the caret, whose place includes the composition.
        field->compose(composing);
        EventLoop::runTurn([&] { field->type(committed); });
    }
}

} // namespace kardelo
