#pragma once

namespace kardelo {

/// The kinds of build. The one in use is `buildType` of `Global`.
struct BuildType {
    static constexpr int ANDROID = 1;
    static constexpr int IOS = 2;
    static constexpr int ANDROIDSP = 3;
    static constexpr int IOSSP = 4;

    static bool isAndroid();
    static bool isIOS();
};

} // namespace kardelo
