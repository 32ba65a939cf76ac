#pragma once

#include "runtime/core/Value.h"

namespace kardelo {

/// The fields of a tween's target, by name: the entries of a map, or the place, size and alpha of a display object.
class TweenFields {
public:
    /// None when the target has no such field; throws when there is no target.
    static Value read(const Value& target, const QString& field);
    static void write(Value& target, const QString& field, double value);
};

} // namespace kardelo
