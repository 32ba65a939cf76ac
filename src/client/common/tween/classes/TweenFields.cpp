/*
 * Reads and writes the fields of a tween's target by name. The listed properties of a display
 * object go through its getters and setters, by way of a table of member pointers; other targets
 * and names are handled as entries of the value itself.
 */
#include "client/common/tween/classes/TweenFields.h"

#include "runtime/display/DisplayObject.h"

namespace kardelo {

namespace {

struct Property {
    const char* name;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

// The order of the rows does not matter, since they are found by name. A row needs a getter and a
// setter that work in `double`.
constexpr std::array PROPERTIES{
    Property{"x", &DisplayObject::x, &DisplayObject::setX},
    Property{"y", &DisplayObject::y, &DisplayObject::setY},
    Property{"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
    Property{"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
    Property{"width", &DisplayObject::width, &DisplayObject::setWidth},
    Property{"height", &DisplayObject::height, &DisplayObject::setHeight},
    Property{"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
    Property{"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
};

const Property* findProperty(const QString& name)
{
    const auto found =
        std::ranges::find_if(PROPERTIES, [&](const Property& property) { return name == property.name; });
    return found == PROPERTIES.end() ? nullptr : &*found;
}

} // namespace

Value TweenFields::read(const Value& target, const QString& field)
{
    if (target.isNone())
        throw Error("A tween has no target");
    const auto display = target.as<DisplayObject>();
    const Property* property = findProperty(field);
    // Both conditions must hold, so a map may have an "x" of its own without reaching the display
    // object's getter.
    return display && property ? Value(std::invoke(property->get, *display)) : target[field];
}

void TweenFields::write(Value& target, const QString& field, double value)
{
    const auto display = target.as<DisplayObject>();
    const Property* property = findProperty(field);
    if (display && property)
        std::invoke(property->set, *display, value);
    else
        target.set(field, value);
}

} // namespace kardelo
