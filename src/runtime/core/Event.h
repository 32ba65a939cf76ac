#pragma once

#include "runtime/core/Ref.h"

#include <QString>

namespace kardelo {

class EventDispatcher;

/// Something that happened, named by its type. Events are made on the stack; `clone()` gives one to keep.
class Event : public Object {
public:
    static constexpr auto COMPLETE = "complete";
    static constexpr auto CHANGE = "change";

    explicit Event(QString type, bool bubbles = false, bool cancelable = false);
    /// A copy has not been dispatched yet.
    Event(const Event& other);
    ~Event() override;

    const QString& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    /// Only carried along: nothing in the runtime acts on it.
    bool cancelable() const { return _cancelable; }

    /// The object that the event was dispatched on.
    Ref<EventDispatcher> target() const;
    /// The object whose listeners are hearing it now.
    Ref<EventDispatcher> currentTarget() const;

    /// Lets the remaining listeners of the current target hear it, but nobody further up.
    void stopPropagation() const { _stopped = true; }
    void stopImmediatePropagation() const { _stopped = _stoppedAtOnce = true; }

    virtual Ref<Event> clone() const;

    /// This event as the class that the listener expects; throws when it is another.
    template<class E>
    const E& as() const
    {
        const auto* event = dynamic_cast<const E*>(this);
        if (!event)
            detail::throwWrongClass(typeid(E), typeid(*this));
        return *event;
    }

private:
    friend class EventDispatcher;

    QString _type;
    bool _bubbles;
    bool _cancelable;
    mutable bool _dispatched = false;
    mutable bool _stopped = false;
    mutable bool _stoppedAtOnce = false;
    mutable WeakRef<EventDispatcher> _target;
    mutable WeakRef<EventDispatcher> _currentTarget;
};

/// Supplies `clone()`: derive as `class PingEvent : public Cloneable<PingEvent>`, or name another base as well.
template<class Self, class Base = Event>
class Cloneable : public Base {
public:
    using Base::Base;

    Ref<Event> clone() const override { return make<Self>(static_cast<const Self&>(*this)); }
};

} // namespace kardelo
