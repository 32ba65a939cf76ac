#pragma once

#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

struct LeaderRow;

/// A strip of the day's best players beside the player's own rank. No screen shows it at present.
///
/// A tap on a player raises the bubbling "HUD_EVENT" that opens the whole board, so it belongs inside the HUD.
class HudLeaderboard : public KardeloSprite {
public:
    /// Shows the board that `GameData` holds.
    HudLeaderboard();

private:
    Ref<Sprite> makeItem(const LeaderRow& leader, int place);
};

} // namespace kardelo
