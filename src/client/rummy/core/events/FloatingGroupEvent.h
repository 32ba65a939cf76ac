#pragma once

#include "runtime/core/Event.h"

namespace kardelo {

/// The course of a drag, sent bubbling by the view of the dragged cards.
class FloatingGroupEvent : public Cloneable<FloatingGroupEvent> {
public:
    static constexpr auto GROUP_MOVING = "groupMoving";
    static constexpr auto GROUP_DROPPED = "groupDropped";

    using Cloneable::Cloneable;
};

} // namespace kardelo
