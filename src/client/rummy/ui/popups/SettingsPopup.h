#pragma once

#include "client/rummy/classes/UserSettings.h"
#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// The sound switch, forgetting the login, the help and privacy pages, and a way to the chip shop.
class SettingsPopup : public RummyPopup {
public:
    SettingsPopup();

private:
    void enableSound();
    void resetLoginOption();
    void policyOption();
    void moreHelp();
    void buyChips();
    void showSoundState();

    UserSettings _settings;
};

} // namespace kardelo
