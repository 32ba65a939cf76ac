#pragma once

#include "client/rummy/ui/utils/Asset.h"

namespace kardelo {

class SeatData;

/// A designed seat, fitted to the screen.
class PlayerSeatMobile : public Asset {
public:
    explicit PlayerSeatMobile(const Ref<Sprite>& display);

    virtual void setData(const Ref<SeatData>& /*data*/) {}
};

} // namespace kardelo
