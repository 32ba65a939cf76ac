#pragma once

#include "client/common/events/EventWithData.h"

namespace kardelo {

/// What an `AssetLoader` dispatches on itself.
class AssetLoadEvent : public Cloneable<AssetLoadEvent, EventWithData> {
public:
    static constexpr auto LOAD_START = "loadStart";
    /// Its data has a "progressEvent" with "bytesLoaded" and "bytesTotal".
    static constexpr auto LOAD_PROGRESS = "loadProgress";
    /// Its data has the loaded "asset".
    static constexpr auto LOAD_COMPLETE = "loadComplete";
    static constexpr auto LOAD_FAIL = "loadFail";

    using Cloneable::Cloneable;
};

} // namespace kardelo
