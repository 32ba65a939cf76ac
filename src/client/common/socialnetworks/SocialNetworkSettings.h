#pragma once

namespace kardelo {

/// The ids of the details that a social network can be asked for.
struct SocialNetworkSettings {
    enum : unsigned { FIELD_FIRST_NAME, FIELD_LAST_NAME, FIELD_IMAGE_URL };
};

} // namespace kardelo
