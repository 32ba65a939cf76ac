#pragma once

namespace kardelo {

/// The measures of the two-row hand, in design pixels.
struct PhoneLayout {
    PhoneLayout() = delete;

    /// A card that would reach beyond this goes to the second row. There is no third.
    static constexpr int ROW_WIDTH = 785;
    static constexpr int CARD_WIDTH = 105;
    static constexpr int SECOND_ROW_Y = 145;
    static constexpr int CARD_STEP = 70;
    static constexpr int FLOATING_CARD_STEP = 40;
    /// The space after each group, and the gap that opens for dragged cards.
    static constexpr int GROUP_GAP = 20;
};

} // namespace kardelo
