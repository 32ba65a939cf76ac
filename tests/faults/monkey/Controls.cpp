/*
 * Picks something on the screen that listens for touches, along with a point at which a touch
 * really lands on it. A walk over the display tree groups objects by name, a weighted draw picks a
 * group, and a few random points are tried on one of its objects. Whatever cannot be hit is
 * dropped until a target turns up or nothing is left. Touch counts kept between calls steer the
 * draw toward names seldom chosen.
 */
#include "faults/monkey/Controls.h"

#include "client/common/ui/Popup.h"
#include "runtime/device/Dialog.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr int TRIES_FOR_A_POINT = 4;

bool isControl(const Ref<DisplayObject>& object)
{
    const auto field = object.as<TextField>();
    return (field && field->isInput()) || object->hasEventListener(PointerEvent::TAP) ||
           object->hasEventListener(PointerEvent::PRESS);
}

/// Goes from the top down, and returns false at the dim layer of a popup, below which nothing is within reach.
bool collect(const Ref<DisplayObject>& object, QString owner, std::map<QString, std::vector<Ref<DisplayObject>>>& found)
{
    if (!object->visible())
        return true;
    if (object.as<Popup>() || object.as<device::Dialog>())
        owner = object->className();
    for (const auto& child : std::views::reverse(object->childSpan())) {
        if (!collect(child, owner, found))
            return false;
    }
    if (isControl(object))
        found[owner + '/' + (object->name().isEmpty() ? object->className() : object->name())].push_back(object);
    // The overlay itself is collected first. The callers then return at once, so neither the
    // siblings behind it nor its parents are.
    return object->name() != "overlay";
}

} // namespace

std::optional<Controls::Target> Controls::choose(const Filter& isWanted)
{
    Groups groups;
    collect(Stage::getInstance(), {}, groups);
    std::erase_if(groups, [&](const auto& group) { return isWanted && !isWanted(group.first); });

    while (!groups.empty()) {
        const auto group = pickGroup(groups);
        auto& [name, objects] = *group;
        const auto object = _chance.pick(objects);
        if (const auto point = pointOn(object)) {
            ++_touches[name];
            return Target{name, *point};
        }
        // Dropping the object that could not be hit makes the loop end.
        std::erase(objects, object);
        if (objects.empty())
            groups.erase(group);
    }
    return {};
}

std::optional<QPointF> Controls::pointOn(const Ref<DisplayObject>& object)
{
    const auto stage = Stage::getInstance();
    const QRectF area = object && object->stage() ? object->globalBounds() & stage->screenRect() : QRectF();
    const auto container = object.as<Sprite>();
    for (int i = 0; i < TRIES_FOR_A_POINT && !area.isEmpty(); ++i) {
        const QPointF point = _chance.within(area);
        const auto target = stage->targetAt(point);
        // A touch that lands on a child counts as reaching its container.
        if (target == object || (container && container->contains(target)))
            return point;
    }
    return {};
}

Controls::Groups::iterator Controls::pickGroup(Groups& groups)
{
    double total = 0;
    for (const auto& [name, objects] : groups)
        total += weightOf(name);
    double left = _chance.fraction() * total;
    // The search stops short of the last group, which takes whatever rounding leaves over; so the
    // groups must not be empty. With weights 1 and 0.25, a fraction of 0.9 gives 1.125, passes the
    // first and picks the second.
    return std::find_if(groups.begin(), std::prev(groups.end()),
                        [&](const auto& group) { return (left -= weightOf(group.first)) < 0; });
}

double Controls::weightOf(const QString& name) const
{
    // Untouched names weigh 1, names touched once 1/4, three times 1/16.
    return 1 / std::pow(1.0 + _touches.value(name), 2);
}

} // namespace kardelo
