#include "client/rummy/ui/popups/buypopups/FreeChipsPopup.h"

#include "client/Global.h"
#include "client/common/utils/UIUtils.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/core/utils/Const.h"
#include "client/rummy/data/UserAction.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/player/Player.h"

namespace kardelo {

namespace {

void greyOut(const Ref<DisplayObject>& button)
{
    constexpr double BRIGHTNESS = 35, CONTRAST = -55, HUE = 40;
    UIUtils::enableDisplay(button, false, BRIGHTNESS, CONTRAST, HUE);
}

} // namespace

FreeChipsPopup::FreeChipsPopup() : MenuPopup(RummyAssets::FREE_CHIPS_POPUP)
{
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
    if (refill && refill->Chips < Global::player()->Chips())
        greyOut(_display->child("refill_btn"));
    if (Global::get().loginOption != Const::FB_LOGIN_OPTION)
        greyOut(_display->child("invitefriends_btn"));
}

void FreeChipsPopup::setTexts()
{
    for (const char* field : {"Freechip_title", "freechip_refill_title", "freechip_refill_txt", "freechip_offer_title",
                              "freechip_offer_txt", "freechip_invite_title", "freechip_invite_txt"}) {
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
    const QString amount = "$ " + QString::number(Global::player()->Chips());
    locale->setCurrentFormat(field);
    field->setText(localised("freechip_currentbal_txt") + locale->getComposedString("freechip_currentbal_val", amount));

    if (const int begin = int(field->text().indexOf(amount)); begin >= 0) {
        TextFormat format = locale->getEngFormat();
        format.bold = true;
        field->setTextFormat(format, begin, begin + int(amount.size()));
    }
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
