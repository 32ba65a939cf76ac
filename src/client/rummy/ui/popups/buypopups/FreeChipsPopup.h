#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// The ways to chips that cost nothing: the refill, inviting friends, and offers. Every button closes it.
class FreeChipsPopup : public RummyPopup {
public:
    FreeChipsPopup();

private:
    void greyOutUnavailable();
    void setTexts();
    void showBalance();
    void onRefill();
    void onInvite();
};

} // namespace kardelo
