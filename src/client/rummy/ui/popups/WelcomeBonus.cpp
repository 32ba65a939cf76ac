/*
 * Shows the bonus and offers to post it on the player's wall. Construction just keeps the amount;
 * init() must follow before the popup is shown, or its texts stay unset and its buttons do
 * nothing. Both buttons close the popup, and sharing sends a request first without waiting for its
 * outcome.
 */
#include "client/rummy/ui/popups/WelcomeBonus.h"

#include "client/Global.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/data/UserAction.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/core/Configuration.h"

namespace kardelo {

namespace {

/// As shares of the screen's width and height.
constexpr QPointF PLACE{0.2, 0.1};

constexpr auto GREETING = "Kardelo Welcomes you!";

} // namespace

WelcomeBonus::WelcomeBonus(qint64 chips) : RummyPopup(RummyEmbeddedAssets::WelcomeBonus_Mc), _chips(chips) {}

void WelcomeBonus::init()
{
    placeEnlarged(PLACE);

    localise("title_txt", "welcome_bonus_title");
    localise("message_txt", "welcome_bonus_text");
    localise("shareBtn", "share_btn");
    localise("closeBtn", "collect_btn");
    _display->child<TextField>("chips_txt")->setText(chipsText(_chips));

    onTap("shareBtn", this, &WelcomeBonus::share);
    onTap("closeBtn", this, &WelcomeBonus::close);
}

void WelcomeBonus::share()
{
    // Both values are filled in by one arg() call, so a player's name that contains "%2" is left
    // as it is. The amount is written in plain digits here: 5000 gives "$5000 chips".
    const auto message = QString("%1 has just collected $%2 chips for joining Kardelo.")
                             .arg(Global::player()->FacebookName(), QString::number(_chips));
    const QString picture = Configuration::text("hosts/welcomePicture") + "/rummy/kardelo.png";
    Communicator::getInstance()->sendRequest(
        PostOnWallRequest(message, GREETING, picture, GREETING, UserAction::WELCOME_SHARE));
    close();
}

} // namespace kardelo
