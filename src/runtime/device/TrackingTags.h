#pragma once

#include <QString>

namespace kardelo::device {

/// So many random lower-case hex digits.
QString randomHex(int digits);

/// The codes by which analytics tie an installation to the invitation, post or ad that led to it.
struct TrackingTags {
    static constexpr int LONG_LENGTH = 16;
    static constexpr int SHORT_LENGTH = 8;

    static QString longTag() { return randomHex(LONG_LENGTH); }
    static QString shortTag() { return randomHex(SHORT_LENGTH); }
};

} // namespace kardelo::device
