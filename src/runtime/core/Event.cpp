/*
 * Implements the plain event, whose targets are held weakly and filled in by the dispatcher.
 */
#include "runtime/core/Event.h"

#include "runtime/core/EventDispatcher.h"

namespace kardelo {

Event::Event(QString type, bool bubbles, bool cancelable)
    : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable)
{
}

// Targets and flags are left at their defaults, which lets `dispatchEvent` send a clone of an
// event that was already used.
Event::Event(const Event& other)
    : Object(other), _type(other._type), _bubbles(other._bubbles), _cancelable(other._cancelable)
{
}

Event::~Event() = default;

Ref<EventDispatcher> Event::target() const
{
    return _target;
}

Ref<EventDispatcher> Event::currentTarget() const
{
    return _currentTarget;
}

Ref<Event> Event::clone() const
{
    return make<Event>(*this);
}

} // namespace kardelo
