/*
 * Prepares the buttons, texts and balance once, in the constructor, from the player's state at
 * that moment. Refill and invite each send a request and close at once, without waiting for an
 * answer, so the balance shown here is not refreshed.
 */
#include "client/rummy/ui/popups/buypopups/FreeChipsPopup.h"

#include "client/Global.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/core/utils/Const.h"
#include "client/rummy/data/UserAction.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/utils/Widgets.h"

namespace kardelo {

FreeChipsPopup::FreeChipsPopup() : RummyPopup(bundled(RummyAssets::FREE_CHIPS_POPUP))
{
    placeEnlarged();
    onTap("refill_btn", this, &FreeChipsPopup::onRefill);
    onTap("invitefriends_btn", this, &FreeChipsPopup::onInvite);
    onTap("freechips_offer_btn", this, &FreeChipsPopup::close);
    onTap("Freechip_close_btn", this, &FreeChipsPopup::close);
    greyOutUnavailable();
    setTexts();
    showBalance();
}

void FreeChipsPopup::greyOutUnavailable()
{
    const auto refill = UserAction::getInstance()->getUIActionByID(UserAction::REFILL);
    // The refill is greyed once the player holds more than the action's chips: with 500 there, a
    // balance of 500 leaves it lit and 501 greys it. If the action is not found, the button stays
    // as it is.
    if (refill && refill->Chips < Global::player()->Chips())
        greyOut(_display->child("refill_btn"));
    // Invitations go through Facebook, so they are greyed for a player who logged in another way.
    if (Global::get().loginOption != Const::FB_LOGIN_OPTION)
        greyOut(_display->child("invitefriends_btn"));
}

void FreeChipsPopup::setTexts()
{
    for (const char* field : {"Freechip_title", "freechip_refill_title", "freechip_refill_txt", "freechip_offer_title",
                              "freechip_offer_txt", "freechip_invite_title", "freechip_invite_txt"}) {
        // Titles and descriptions may be absent from the clip and are then skipped. The three
        // buttons further down are set without such a check, so the clip must have them.
        if (_display->findChild(field))
            localise(field, field);
    }
    if (_display->findChild("offers_icon.offericon_lebel"))
        localise("offers_icon.offericon_lebel", "offer_icon_label");
    localise("refill_btn", "freechip_refill_button_label");
    localise("freechips_offer_btn", "freechip_offers_button_label");
    localise("invitefriends_btn", "freechip_invitefriends_button_label");
}

void FreeChipsPopup::showBalance()
{
    const auto field = _display->findChild<TextField>("freechip_currentbal_txt");
    if (!field)
        return;
    const auto locale = LocaleManager::getInstance();
    const QString amount = chipsText(Global::player()->Chips());
    // The line is a localised caption followed by a composed text that takes in the amount.
    showText(field,
             localised("freechip_currentbal_txt") + locale->getComposedString("freechip_currentbal_val", amount));

    // The amount is looked up in the text that the field now holds, so this must follow showText.
    // Just those characters become bold; when the amount is not found, the span is empty and the
    // format is left alone.
    if (const NameSpan span = NameSpan::of(amount, field->text()); !span.isEmpty())
        field->setTextFormat(locale->getEngFormat().merged({.bold = true}), span.start, span.end);
}

void FreeChipsPopup::onRefill()
{
    playButtonSound();
    Communicator::getInstance()->sendRequest(UserActionRequest(UserAction::REFILL));
    close();
}

void FreeChipsPopup::onInvite()
{
    Communicator::getInstance()->sendRequest(GroupInviteFBRequest());
    close();
}

} // namespace kardelo
