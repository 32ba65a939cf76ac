#pragma once

#include "client/rummy/ui/screens/lobby/BaseHUD.h"

namespace kardelo {

/// The HUD in the design for phones, fitted to the screen.
class HUDMobile : public BaseHUD {
public:
    HUDMobile();

protected:
    void arrangeItem(const Ref<DisplayObject>& child) override;
};

} // namespace kardelo
