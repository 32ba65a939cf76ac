#pragma once

#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

/// Sends the player of an outdated version to the store. It lies straight on the stage, as there are no layers yet.
class UpdatePopup : public KardeloSprite {
public:
    /// The bundle of the popups must have been loaded.
    explicit UpdatePopup(QString storeLink);

private:
    QString _storeLink;
};

} // namespace kardelo
