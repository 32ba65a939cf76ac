/*
 * Keeps one of three sprites as the child at index 0, beneath whatever else the button holds.
 * setStates and showState swap that child, and setEnabled goes through showState to fall back to
 * the up state.
 */
#include "runtime/display/Button.h"

namespace kardelo {

Button::Button() : Button(make<Sprite>(), make<Sprite>(), make<Sprite>()) {}

Button::Button(const Ref<Sprite>& up, const Ref<Sprite>& over, const Ref<Sprite>& down)
{
    setButtonMode(true);
    setStates(up, over, down);
}

void Button::setStates(const Ref<Sprite>& up, const Ref<Sprite>& over, const Ref<Sprite>& down)
{
    const Ref<Sprite> shown = _states[int(_state)];
    // The up state must not be null, since it stands in for the others.
    _states = {&*up, over ? over : up, down ? down : up};
    if (shown && shown->parent() == this)
        removeChild(shown);
    addChildAt(_states[int(_state)], 0);
}

Ref<DisplayObject> Button::hitTestState() const
{
    return _hitTestState ? _hitTestState : Ref<DisplayObject>(upState());
}

void Button::setEnabled(bool enabled)
{
    _enabled = enabled;
    // Disabling resets the state to Up, so enabling again shows Up until the next call of
    // showState.
    showState(_state);
}

void Button::showState(State state)
{
    const Ref<Sprite> shown = _states[int(_state)];
    _state = _enabled ? state : State::Up;
    // A button whose children were removed has been cleaned up, and stays empty.
    if (shown == _states[int(_state)] || shown->parent() != this)
        return;
    removeChild(shown);
    addChildAt(_states[int(_state)], 0);
}

} // namespace kardelo
