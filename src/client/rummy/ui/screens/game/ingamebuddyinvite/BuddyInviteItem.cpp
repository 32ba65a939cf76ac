/*
 * Shows one person with picture and name and turns a tap on either button into an invitation. Both
 * buttons share one handler, which does the common bookkeeping and then calls the member function
 * it was given. The friend's ID goes into the invited list in GameData, which
 * InGameBuddyInviteList consults when it is filled, so the person is not offered again while the
 * ID stays there.
 */
#include "client/rummy/ui/screens/game/ingamebuddyinvite/BuddyInviteItem.h"

#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/SNManagerFactory.h"
#include "client/rummy/externals/sfs/SmartFoxClient.h"
#include "client/rummy/externals/sfs/requests/FriendRequests.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/screens/game/ingamebuddyinvite/InGameBuddyInviteList.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/Button.h"
#include "runtime/display/TextField.h"

namespace kardelo {

// The person is moved into the member, so the body reads only _friend. The kind is compared by
// content, and a value that matches neither constant passes both tests.
BuddyInviteItem::BuddyInviteItem(FriendInfo person, int seatNumber, const QString& kind)
    : _friend(std::move(person)), _seatNumber(seatNumber)
{
    setDisplay(RummyEmbeddedAssets::GameBuddyInviteItem_Mc->create<Sprite>());
    showPicture(_display->child<Sprite>("profilePic"), _friend.ProfileImageURL(), PictureSize::Natural);

    const auto name = _display->child<TextField>("nameTxt");
    name->setText(_friend.FacebookName);
    LocaleManager::getInstance()->setEngFormat(name);

    setUpButton("invite_btn", kind != ADD_AS_BUDDY, &BuddyInviteItem::inviteToSeat);
    setUpButton("ingame_add_buddy_btn", kind != INVITE, &BuddyInviteItem::inviteAsBuddy);
}

/// A button's name is also the key of its caption.
void BuddyInviteItem::setUpButton(const QString& name, bool isVisible, void (BuddyInviteItem::*sendInvitation)())
{
    const auto button = _display->child<Button>(name);
    button->setVisible(isVisible);
    LocaleManager::getInstance()->setButtonText(button, name);
    // Hidden buttons get their listener too; visibility alone decides which can be used.
    button->addEventListener(PointerEvent::TAP, this, [this, sendInvitation] {
        SNManagerFactory::getSNManager()->sendRequest(OpenGraphFacebookRequest("ChallengeFriend"));
        // This is recorded before the invitation goes out and whatever becomes of it.
        GameData::get().invitedFBIDList.append(_friend.FacebookID);
        (this->*sendInvitation)();
        // Closing comes last, because the list holds this row and the invitation still reads the
        // row's members.
        InGameBuddyInviteList::closeInstance();
    });
}

void BuddyInviteItem::inviteToSeat()
{
    // Only an invitation to a seat sets this flag, and it does so before the request is sent.
    // Asking someone to become a buddy leaves it alone.
    GameData::get().isGamePlayFromOnlineList = true;
    Communicator::getInstance()->sendRequest(InviteToPlayGame(_friend.FacebookID, _friend.FacebookName, _seatNumber));
    KontagentManager::playerEvent("PlayerSeat_GameInviteEvent", _friend.FacebookID);
}

void BuddyInviteItem::inviteAsBuddy()
{
    SmartFoxClient::getInstance()->sendAddBuddyRequestInvitation(_friend.FacebookID, _friend.FacebookName);
    KontagentManager::playerEvent("PlayerSeat_AddBuddyEvent", _friend.FacebookID);
}

} // namespace kardelo
