#pragma once

#include <QString>

namespace kardelo {

/// The name of a gift in the player's language, or else the one that the server gave it.
QString localisedGiftName(const QString& giftId, const QString& serverName);

} // namespace kardelo
