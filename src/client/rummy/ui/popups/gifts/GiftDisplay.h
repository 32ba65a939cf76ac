#pragma once

#include "runtime/core/Ref.h"

#include <QString>

// What the store, the inbox and the profiles share in showing a gift.

namespace kardelo {

class Sprite;

/// The name of a gift in the player's language, or else the one that the server gave it.
QString localisedGiftName(const QString& giftId, const QString& serverName);

/// Loads a picture into a designed holder, in place of any earlier one. The holder's first child stays and gives the
/// size.
void showPicture(const Ref<Sprite>& holder, const QString& url, bool resize = true);

} // namespace kardelo
