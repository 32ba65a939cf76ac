#pragma once

#include "runtime/display/Sprite.h"

#include <array>

namespace kardelo {

/// Shows one of three containers, by what the pointer does to it. The button itself is the target of every tap.
class Button : public Sprite {
public:
    enum class State { Up, Over, Down };

    /// Starts with three empty states.
    Button();
    /// A missing over or down state shows the up state.
    Button(const Ref<Sprite>& up, const Ref<Sprite>& over, const Ref<Sprite>& down);

    Ref<Sprite> upState() const { return _states[0]; }
    Ref<Sprite> overState() const { return _states[1]; }
    Ref<Sprite> downState() const { return _states[2]; }
    /// Up, over and down, for writing one label into all three.
    const std::array<Ref<Sprite>, 3>& states() const { return _states; }
    void setStates(const Ref<Sprite>& up, const Ref<Sprite>& over, const Ref<Sprite>& down);

    /// What takes the taps, without being shown: the up state unless another is set.
    Ref<DisplayObject> hitTestState() const;
    void setHitTestState(const Ref<DisplayObject>& area) { _hitTestState = area; }

    /// A disabled button shows its up state and takes no taps.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    State state() const { return _state; }
    /// The stage calls this as the pointer comes and goes.
    void showState(State state);

private:
    std::array<Ref<Sprite>, 3> _states;
    Ref<DisplayObject> _hitTestState;
    State _state = State::Up;
    bool _enabled = true;
};

} // namespace kardelo
