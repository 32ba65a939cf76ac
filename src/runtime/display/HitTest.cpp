/*
 * Walks down the display tree and maps the point into the coordinates of each child on the way.
 * covers tells whether something is there, while search also picks who takes the tap. Both reach
 * children through enter, which checks visibility and masks; the object first asked is not checked
 * for them.
 */
#include "runtime/display/HitTest.h"

#include "runtime/display/Button.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

/// A point of the parent in a child's coordinates; none when the child cannot be hit there.
std::optional<QPointF> enter(const DisplayObject& child, QPointF point)
{
    // A matrix without an inverse, as from a scale of 0, leaves no area to hit.
    const auto inverse = child.visible() && !child.isMask() ? child.matrix().inverted() : std::nullopt;
    if (!inverse)
        return {};
    if (child.mask()) {
        // The mask is tested with the parent's point, before the child's own matrix is applied.
        const auto toMask = child.maskMatrix().inverted();
        if (!toMask || !HitTest::covers(*child.mask(), toMask->map(point)))
            return {};
    }
    return inverse->map(point);
}

bool childCovers(const DisplayObject& child, QPointF point)
{
    const auto inside = enter(child, point);
    return inside && HitTest::covers(child, *inside);
}

bool contentCovers(const DisplayObject& object, QPointF point)
{
    return object.content() && object.content()->contentContains(point);
}

} // namespace

bool HitTest::covers(const DisplayObject& object, QPointF point)
{
    return contentCovers(object, point) ||
           std::ranges::any_of(object.childSpan(), [&](const auto& child) { return childCovers(*child, point); });
}

bool HitTest::isPartOfParent(const DisplayObject& object)
{
    return !object._hasPointerListeners && !dynamic_cast<const Sprite*>(&object) &&
           !dynamic_cast<const TextField*>(&object);
}

HitTest::Hit HitTest::search(DisplayObject& object, QPointF point)
{
    DisplayObject* const self = object.mouseEnabled() ? &object : nullptr;
    if (const auto* button = dynamic_cast<const Button*>(&object)) {
        // The hit test state stands in for the button's children. A disabled button reports cover
        // without a target, which leaves the tap to an ancestor.
        const bool isCovered = childCovers(*button->hitTestState(), point) || contentCovers(object, point);
        return {isCovered && button->enabled() ? self : nullptr, isCovered};
    }

    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    // Such an object answers for everything inside it.
    if (!sprite || !sprite->mouseChildren())
        return covers(object, point) ? Hit{self, true} : Hit();

    bool isCovered = false;
    const auto children = object.childSpan();
    // From the last child to the first, so the last one with a target wins.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const auto inside = enter(**child, point);
        Hit hit = inside ? search(**child, *inside) : Hit();
        // Applies when the child itself was hit, not something deeper. If this object takes no
        // input, the target becomes null and the search goes on.
        if (*child == hit.target && isPartOfParent(**child))
            hit.target = self;
        if (hit.target)
            return hit;
        // Cover without a target does not block the children still to be asked; it counts for this
        // object once none of them takes the tap.
        isCovered = isCovered || hit.isCovered;
    }
    return isCovered || contentCovers(object, point) ? Hit{self, true} : Hit();
}

} // namespace kardelo
