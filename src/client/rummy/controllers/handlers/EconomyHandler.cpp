/*
 * Writes the balances that the server reports into the player's record, stores the shop data, and
 * answers a lack of chips with a popup that leads to buying. Most events arrive through `listen`,
 * but the insufficient-balance event is heard on `SFSEventsHandler` itself, because
 * `onBuyChipsRequest` dispatches it there. A buy request thus passes through two handlers here
 * before its popup shows. Both shortage popups end in `buyMoreChips`.
 */
#include "client/rummy/controllers/handlers/EconomyHandler.h"

#include "client/Global.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/controllers/RummyController.h"
#include "client/rummy/controllers/SFSEventsHandler.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/data/GameMessages.h"
#include "client/rummy/data/UserAction.h"
#include "client/rummy/events/EconomyEvents.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/popups/GeneralPopup.h"

namespace kardelo {

namespace {

void setBalances(qint64 gold, qint64 chips)
{
    Global::player()->updateSpecificInfo(Player::GOLD, gold);
    Global::player()->updateSpecificInfo(Player::CHIPS, chips);
}

} // namespace

EconomyHandler::EconomyHandler()
{
    listen(RummyEvent::GOLD_UPDATED, this, &EconomyHandler::onGoldUpdated);
    listen(RummyEvent::CHIPS_UPDATED, this,
           [](const ChipsUpdatedEvent& event) { Global::player()->updateSpecificInfo(Player::CHIPS, event.Chips()); });
    listen(RummyEvent::GOLD_TO_CHIPS_CONVERTED, this, &EconomyHandler::onGoldConverted);
    listen(RummyEvent::INVITE_BONUS_CHIPS, this, &EconomyHandler::onInviteBonus);
    listen(RummyEvent::GIFT_SHOP_EVENT, this, &EconomyHandler::onGiftShop);
    listen(RummyEvent::CREDIT_DETAILS_EVENT, this, &EconomyHandler::onCreditDetails);
    listen(RummyEvent::INSUFFICIENT_CHIPS_EVENT, this, &EconomyHandler::onOutOfChips);
    listen(RummyEvent::BUY_CHIPS_REQUEST, this, &EconomyHandler::onBuyChipsRequest);
    SFSEventsHandler::getInstance()->addEventListener(RummyEvent::INSUFFICIENT_BALANCE, this,
                                                      &EconomyHandler::onInsufficientBalance);
}

void EconomyHandler::onGoldUpdated(const GoldUpdateEvent& event)
{
    setBalances(event.Gold(), event.Chips());
}

void EconomyHandler::onGoldConverted(const GoldToChipsConvertedEvent& event)
{
    MainSoundManager::getInstance()->playSound(MainSoundManager::BUY_CHIPS);
    // The record takes the remaining gold and the new chips as totals; the converted amounts serve
    // only the message.
    setBalances(event.PindroGoldRemaining(), event.NewChips());

    const auto converted = QString("You have converted %1 Pindro Gold to %2 Rummy Chips.")
                               .arg(event.PindroGoldConverted())
                               .arg(event.ChipsConverted());
    const auto balance = QString("Your current Pindro Gold balance is %1.").arg(event.PindroGoldRemaining());
    // The texts are composed now and captured by value, since the popup may be made after the
    // event is gone.
    queuePopup([converted, balance] {
        auto popup = make<GeneralPopup>();
        popup->ShowPopupForGoldToChipsConverted(GeneralPopup::GOLD_TO_CHIPS, converted, balance);
        return popup;
    });
}

void EconomyHandler::onInviteBonus(const InviteBonusEvent& event)
{
    // Runs before the lookups, so the chips are updated even when the early return below drops the
    // popup.
    Global::player()->updateSpecificInfo(Player::CHIPS, event.TotalChips());

    const auto perInvitation = UserAction::getInstance()->getUIActionByID(UserAction::INVITE_REQ);
    const auto perJoin = UserAction::getInstance()->getUIActionByID(UserAction::INVITE_JOIN);
    if (!perInvitation || !perJoin)
        return;
    // Works back from the bonus to the number of invitations: a bonus of 500 at 100 chips each
    // gives 5, and with 250 chips per join the second figure in the text is 1250. The division
    // drops any remainder, and 0 chips per invitation gives 0 invitations instead of a division by
    // zero.
    const qint64 invitations = perInvitation->Chips == 0 ? 0 : event.BonusChips() / perInvitation->Chips;
    showPopup([bonus = event.BonusChips(), joinBonus = invitations * perJoin->Chips] {
        const QString text =
            LocaleManager::getInstance()->getComposedString("messages.cm_INVITE_BONUS", bonus, joinBonus);
        return GeneralPopup::withMessage(GeneralPopup::INVITE_BONUS, text);
    });
}

void EconomyHandler::onGiftShop(const GiftShopEvent& event)
{
    GameData::get().giftShopList = event.GiftShopList();
    // The list is stored first, so that listeners of the HUD event find it in place. Which event
    // is raised depends on what `_hudEventType` holds at this moment.
    RummyController::raiseHudEvent(RummyController::getInstance()->_hudEventType, SFSEventsHandler::getInstance());
}

void EconomyHandler::onCreditDetails(const CreditsScreenEvent& event)
{
    GameData::get().creditDetails = event.CreditData();
    // Same order as for the gift shop, but raised with the currency event type.
    RummyController::raiseHudEvent(RummyController::getInstance()->_currencyEventType, SFSEventsHandler::getInstance());
}

void EconomyHandler::onOutOfChips()
{
    showPopup([this] {
        return GeneralPopup::withMessage(GeneralPopup::OUT_OF_CHIPS, localised("messages.e_RAN_OUT_OF_CHIPS"),
                                         {this, &EconomyHandler::buyMoreChips});
    });
}

// Shows no popup itself: the dispatched event comes back to `onInsufficientBalance`, which
// displays the message given here.
void EconomyHandler::onBuyChipsRequest()
{
    SFSEventsHandler::getInstance()->dispatchEvent(
        InsufficientBalanceEvent(GameMessages::INSUFFICIENT_BALANCE_BUY_GIFT));
}

void EconomyHandler::onInsufficientBalance(const InsufficientBalanceEvent& event)
{
    showPopup([this, message = event.MessageToDisplay()] {
        auto popup = make<GeneralPopup>();
        popup->ShowPopup(GeneralPopup::INSUFFICIENT_BALANCE, message, {this, &EconomyHandler::buyMoreChips});
        return popup;
    });
}

void EconomyHandler::buyMoreChips()
{
    RummyController::getInstance()->openWithCurrencyDetails("buyChips_btn");
}

} // namespace kardelo
