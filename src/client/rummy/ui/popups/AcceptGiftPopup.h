#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// Offers one gift to accept or reject. At a table it reports the answer and leaves closing to whoever listens.
/// No screen opens it at present.
class AcceptGiftPopup : public RummyPopup {
public:
    AcceptGiftPopup(const QString& senderText, const QString& giftName, const Ref<DisplayObject>& picture);

private:
    void onAnswer(const QString& button);
};

} // namespace kardelo
