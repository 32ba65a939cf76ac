#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Value.h"

namespace kardelo {

/// An event that carries one data object. Derive as `Cloneable<MyEvent, EventWithData>`.
class EventWithData : public Cloneable<EventWithData> {
public:
    explicit EventWithData(QString type, Value data = {}, bool bubbles = false, bool cancelable = false)
        : Cloneable(std::move(type), bubbles, cancelable), _eventData(std::move(data))
    {
    }

    const Value& eventData() const { return _eventData; }

protected:
    Value _eventData;
};

} // namespace kardelo
