#pragma once

#include "client/common/ui/ViewPort.h"

namespace kardelo::generic {

/// The client's view port, which covers the screen unless it is given a rectangle.
class ViewPort : public kardelo::ViewPort {
public:
    explicit ViewPort(const Ref<Sprite>& parent, std::optional<QRectF> rect = {});
};

} // namespace kardelo::generic
