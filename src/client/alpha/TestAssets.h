#pragma once

#include "client/rummy/assets/RummyEmbeddedAssets.h"

namespace kardelo {

/// The embedded art of the debugging tools.
struct TestAssets {
    using Slot = RummyEmbeddedAssets::Slot;

    TestAssets() = delete;

    static constexpr Slot Btn_1{"Btn_1"};
    static constexpr Slot AddCardMc{"AddCardMc"};
    static constexpr Slot SortTestBackdrop{"SortTestBackdrop"};

    // Kept free for a log panel.
    static constexpr Slot DebugLog_debugPannel{"DebugLog_debugPannel"};
    static constexpr Slot DebugLog_dropDownMc{"DebugLog_dropDownMc"};
    static constexpr Slot DebugLog_droplistMC{"DebugLog_droplistMC"};
    static constexpr Slot DebugLog_ScrollbarMc{"DebugLog_ScrollbarMc"};
    static constexpr Slot DebugLog_logBtn{"DebugLog_logBtn"};
    static constexpr Slot DebugLog_CheckBoxMc{"DebugLog_CheckBoxMc"};
};

} // namespace kardelo
