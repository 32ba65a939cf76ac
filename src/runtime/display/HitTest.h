#pragma once

#include "runtime/display/DisplayObject.h"

namespace kardelo {

/// Finds what lies under a point. Points are in the coordinates of the object that is asked.
class HitTest {
public:
    /// Whether the object or a visible child has something drawn there.
    static bool covers(const DisplayObject& object, QPointF point);
    /// The object that a tap there goes to; null when there is none.
    static DisplayObject* target(DisplayObject& object, QPointF point) { return search(object, point).target; }

private:
    struct Hit {
        DisplayObject* target = nullptr;
        /// Without a target, something that takes no input is there, and an ancestor may take the tap.
        bool isCovered = false;
    };

    static Hit search(DisplayObject& object, QPointF point);
    static bool isPartOfParent(const DisplayObject& object);
};

} // namespace kardelo
