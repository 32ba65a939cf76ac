#pragma once

#include "runtime/display/Display.h"

namespace kardelo {

/// A filled rectangle whose origin is its top left corner.
template<class T = Sprite>
Ref<T> box(const QRectF& rect, Color color = 0xFFFFFF, double alpha = 1)
{
    auto result = make<T>();
    result->graphics().beginFill(color, alpha).drawRect(0, 0, rect.width(), rect.height());
    result->setPosition(rect.topLeft());
    return result;
}

template<class T>
Ref<T> named(const QString& name, const Ref<T>& object)
{
    object->setName(name);
    return object;
}

} // namespace kardelo
