#pragma once

#include "client/common/events/EventWithData.h"

namespace kardelo {

/// What a `SocialNetworkConnector` dispatches on itself.
class SocialNetworkEvent : public Cloneable<SocialNetworkEvent, EventWithData> {
public:
    static constexpr auto INIT_COMPLETE = "eventComplete";

    using Cloneable::Cloneable;
};

} // namespace kardelo
