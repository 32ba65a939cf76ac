/*
 * Shows one received gift and turns its two buttons into events for the inbox to handle. The
 * sender's name arrives later than the row: the constructor sets a general text, listens for names
 * and asks for this one, and `onUserName` then replaces the text.
 */
#include "client/rummy/ui/popups/inbox/InboxItem.h"

#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/SNManager.h"
#include "client/rummy/externals/SNManagerFactory.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/popups/gifts/GiftName.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/Button.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr double SCALE = 1.2;

} // namespace

InboxItem::InboxItem(GiftItemInfo gift, int position)
    : KardeloSprite(RummyAssetManager::getInstance()->getAssetClass(RummyAssets::INBOX_POPUP_ITEM)),
      _gift(std::move(gift)),
      _position(position)
{
    setScale(SCALE);
    // Reads the member, because the parameter `gift` has been moved from.
    _display->child<TextField>("giftName_txt")->setText(localisedGiftName(_gift.GiftID, _gift.GiftName));
    showPicture(_display->child<Sprite>("giftFrame.imgHolder"), _gift.GiftImageURL());
    addButton("useNow_btn", "use_now_btn_label", GIFT_USE_NOW);
    addButton("store_btn", "store_btn_label", GIFT_STORE);

    // Not every kind of account can look a name up, so the line starts out without one.
    LocaleManager::getInstance()->setFieldText(_display->child<TextField>("playerName_txt"), "player_name_genric_txt");
    // Listening starts before the request goes out, so that the answer cannot be missed.
    Communicator::getInstance()->addEventListener(RummyEvent::USERNAME_OBTAINED, this, &InboxItem::onUserName);
    Communicator::getInstance()->sendRequest(UserNameRequest(_gift.Sender));
}

void InboxItem::addButton(const QString& name, const QString& captionKey, const QString& eventType)
{
    const auto button = _display->child<Button>(name);
    LocaleManager::getInstance()->setButtonText(button, captionKey);
    // The event type is captured by value, since the reference may be gone by the time of a tap.
    // The event is raised last because the inbox answers it by removing this row.
    button->addEventListener(PointerEvent::TAP, this, [this, eventType] {
        SNManagerFactory::getSNManager()->sendRequest(OpenGraphFacebookRequest("SaveGift"));
        playButtonSound();
        dispatchEvent(Event(eventType));
    });
}

void InboxItem::onUserName(const UserNameObtainedEvent& event)
{
    // The rows listen to the same hub, so a row also hears the names asked for by others. Two
    // gifts from one sender are both filled in by a single answer.
    if (event.FacebookID() != _gift.Sender)
        return;
    const QString name = event.FacebookName();
    // The parts are joined without a space, so the language text has to bring its own.
    showText(_display->child<TextField>("playerName_txt"), name + localised("opponent_sent_gift"),
             NameSpan::atStart(name));
}

} // namespace kardelo
