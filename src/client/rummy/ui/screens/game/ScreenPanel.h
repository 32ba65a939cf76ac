#pragma once

#include "client/rummy/ui/utils/Asset.h"

namespace kardelo {

/// A designed panel of the game screen. Its child "bg" grows to cover the screen, and the others to fit it.
class ScreenPanel : public Asset {
public:
    using Asset::Asset;

protected:
    void arrangeItem(const Ref<DisplayObject>& child) override
    {
        if (child->name() == "bg")
            arrangeBackground(child);
        else
            Asset::arrangeItem(child);
    }
};

} // namespace kardelo
