#pragma once

#include "client/common/events/EventWithData.h"

namespace kardelo {

/// What a `TweenObject` dispatches on itself.
class TweenEvent : public Cloneable<TweenEvent, EventWithData> {
public:
    static constexpr auto TWEEN_START = "tweenStart";
    static constexpr auto TWEEN_COMPLETE = "tweenComplete";

    using Cloneable::Cloneable;
};

} // namespace kardelo
