#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace kardelo {

/// A vector drawing without children.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return _graphics; }
    const Content* content() const override { return &_graphics; }

private:
    Graphics _graphics{*this};
};

} // namespace kardelo
