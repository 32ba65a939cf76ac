#pragma once

namespace kardelo {

/// Whom the gift store offers its gifts for.
enum GiftMode { GIFT_SELF, GIFT_PLAYER, GIFT_ALL, GIFT_PLAYER_AND_ALL, INVITE_FRIEND };

} // namespace kardelo
