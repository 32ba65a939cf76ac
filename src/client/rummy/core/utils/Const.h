#pragma once

namespace kardelo {

/// Numbers that the hand and the login share with the rest of the client.
struct Const {
    Const() = delete;

    /// How close to the left and right edges of the stage dragged cards may come, in pixels.
    static constexpr int MARGINS = 30;

    static constexpr int FB_LOGIN_OPTION = 100;
    static constexpr int ANDROID_LOGIN_OPTION = 201;
    static constexpr int IPHONE_LOGIN_OPTION = 202;
};

} // namespace kardelo
