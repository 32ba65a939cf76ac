#pragma once

#include "client/rummy/ui/utils/Asset.h"

namespace kardelo {

/// The base of a card table's widget.
class AbstractGameTable : public Asset {
public:
    using Asset::Asset;

    /// A round begins.
    virtual void startGame() {}
};

} // namespace kardelo
