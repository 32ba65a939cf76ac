#pragma once

#include "client/rummy/core/controller/FloatingGroupController.h"
#include "client/rummy/coreextensions/rummygame/controller/PhoneLayout.h"

namespace kardelo {

/// The dragged cards on a phone, which fan out far enough to be read.
class SmartPhoneFloatingGroupController : public FloatingGroupController {
public:
    explicit SmartPhoneFloatingGroupController(const Ref<BaseModel>& model) : FloatingGroupController(model)
    {
        _relativePos = PhoneLayout::FLOATING_CARD_STEP;
    }
};

} // namespace kardelo
