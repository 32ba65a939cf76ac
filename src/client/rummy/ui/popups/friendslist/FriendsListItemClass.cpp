/*
 * Shows one friend as a row whose visible buttons depend on the friend's state, and turns taps on
 * them into requests. The constructor fills in the name and picture, connects all the buttons once
 * and then chooses which to show; updateAcceptAndReceiveBtn can later switch the same row to
 * answering a buddy request. The action buttons share one listener, which plays the sound, runs
 * the action and reports the tap only when the action returns true. Challenging and joining need
 * enough chips and may have to wait for GameplayGate, so their requests are sent from separate
 * methods.
 */
#include "client/rummy/ui/popups/friendslist/FriendsListItemClass.h"

#include "client/Global.h"
#include "client/common/utils/UIUtils.h"
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/controllers/GameplayGate.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/controllers/RummyController.h"
#include "client/rummy/controllers/SFSEventsHandler.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/data/GameMessages.h"
#include "client/rummy/events/EconomyEvents.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/sfs/SmartFoxClient.h"
#include "client/rummy/externals/sfs/requests/FriendRequests.h"
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/Button.h"
#include "runtime/display/TextField.h"
#include "runtime/room/RoomEvents.h"

namespace kardelo {

namespace {

// These names find the children of the clip and also end up in the reported event names, so
// changing one affects both.
constexpr auto ADD_BUDDY = "addBuddy_btn";
constexpr auto PLAY_NOW = "playNow_btn";
constexpr auto JOIN = "join_btn";
constexpr auto SEND_GIFT = "sendGift_btn";
constexpr auto ACCEPT = "accept_btn";
constexpr auto REFUSE = "refuse_btn";

constexpr int ORDINARY_FRAME = 1;
constexpr int REQUEST_FRAME = 2;
constexpr Color REQUEST_COLOR = 0x3F3C0A;
constexpr int NEW_TABLE = -1;

void send(const RummyRequest& request)
{
    Communicator::getInstance()->sendRequest(request);
}

/// Offers more chips to a player who has too few.
bool requireChips(qint64 chips)
{
    // Having exactly the required sum is enough: when 25 is asked for, 25 passes, while 24
    // dispatches the event and returns false, and the caller must then stop.
    if (Global::player()->Chips() >= chips)
        return true;
    SFSEventsHandler::getInstance()->dispatchEvent(InsufficientBalanceEvent(GameMessages::INSUFFICIENT_BALANCE_JOIN));
    return false;
}

} // namespace

// The room, the bet and the join type matter only for a buddy, since only showBuddyState can
// reveal the join button. Anyone else starts with nothing but the add button.
FriendsListItemClass::FriendsListItemClass(FriendInfo person, bool isBuddy, const QString& type, QString roomId,
                                           qint64 bet, const QString& joinType)
    : KardeloSprite(RummyAssetManager::getInstance()->getAssetClass(RummyAssets::LobbyScreen_OnlinePlayersList_ItemMc)),
      _friend(std::move(person)),
      _roomId(std::move(roomId)),
      _bet(bet)
{
    nameField()->setText(_friend.FacebookName);
    nameField()->setMouseEnabled(false);
    const auto photoFrame = _display->child<Sprite>("_friendPhotoFrame");
    showPicture(photoFrame, _friend.ProfileImageURL(), PictureSize::Natural);
    photoFrame->setInputEnabled(false);

    const auto locale = LocaleManager::getInstance();
    locale->setButtonText(_display->child<Button>(ADD_BUDDY), "add_buddy_btn");
    locale->setButtonText(_display->child<Button>(PLAY_NOW), "play_not_btn");
    locale->setButtonText(_display->child<Button>(JOIN), "join_btn");
    listenToButtons();

    clip()->gotoAndStop(ORDINARY_FRAME);
    if (isBuddy)
        showBuddyState(type, joinType);
    else
        showButtons({ADD_BUDDY});
}

// Call it on a finished row, because it replaces the text and buttons that the constructor chose.
// The request is kept since onAccept and onRefuse have to hand it back.
void FriendsListItemClass::updateAcceptAndReceiveBtn(const Ref<room::InvitationEvent>& request)
{
    _request = request;
    showText("BUDDY INVITE", '\n' + _friend.FacebookName);
    nameField()->setTextFormat({.color = REQUEST_COLOR});
    showButtons({ACCEPT, REFUSE});
    clip()->gotoAndStop(REQUEST_FRAME);
}

// Hidden buttons are connected too, so a later change of state only has to change what is visible.
void FriendsListItemClass::listenToButtons()
{
    constexpr std::array<std::pair<const char*, Action>, 6> ACTIONS{{
        {ADD_BUDDY, &FriendsListItemClass::onAddBuddy},
        {PLAY_NOW, &FriendsListItemClass::onPlayNow},
        {JOIN, &FriendsListItemClass::onJoin},
        {SEND_GIFT, &FriendsListItemClass::onSendGift},
        {ACCEPT, &FriendsListItemClass::onAccept},
        {REFUSE, &FriendsListItemClass::onRefuse},
    }};
    for (const auto& [name, action] : ACTIONS) {
        // A lambda cannot portably capture structured bindings by name alone, hence the copies.
        // The copied name points to a string literal and so outlives this method.
        _display->child(name)->addEventListener(PointerEvent::TAP, this, [this, name = name, action = action] {
            playButtonSound();
            // A tap on the join button that goes through is reported as
            // "FriendListEvent_join_btn"; one that requireChips stops is not reported.
            if ((this->*action)())
                KontagentManager::playerEvent(QString("FriendListEvent_") + name, _friend.FacebookID);
        });
    }
    // This button stays out of the table: it has no click sound and no report, and showButtons
    // never hides it.
    const auto infoButton = _display->child("playerInfoBtn");
    infoButton->setButtonMode(true);
    infoButton->addEventListener(PointerEvent::TAP, this, &FriendsListItemClass::onPlayerInfo);
}

// Sets every action button in one pass, so whatever is left out of the list is hidden. An empty
// list hides them all, which onAccept relies on.
void FriendsListItemClass::showButtons(const QStringList& names)
{
    for (const char* name : {ADD_BUDDY, PLAY_NOW, JOIN, SEND_GIFT, ACCEPT, REFUSE})
        _display->child(name)->setVisible(names.contains(name));
}

// A friend at a table gets a sentence about the room and either the join or the gift button. Any
// type other than these two offers, the default empty one included, keeps the plain name and gets
// the play button.
void FriendsListItemClass::showBuddyState(const QString& type, const QString& joinType)
{
    const bool canJoin = type == BuddyOffer::JOIN;
    if (!canJoin && type != BuddyOffer::GIFT)
        return showButtons({PLAY_NOW});
    // With a bet of 500, a joinable friend whose join type is "Joined" reads as "has just joined $
    // 500 Room"; in the other cases the friend "is seated in $ 500 Room".
    const QString doing = canJoin && joinType == "Joined" ? " has just joined $ " : " is seated in $ ";
    showText(_friend.FacebookName, doing + QString::number(_bet) + " Room");
    showButtons({canJoin ? JOIN : SEND_GIFT});
}

void FriendsListItemClass::showText(const QString& boldPart, const QString& rest)
{
    nameField()->setText(boldPart + rest);
    // Only the first part turns bold: "BUDDY INVITE" has 12 characters, so the range runs from 0
    // to 12 and leaves the rest as it was.
    nameField()->setTextFormat({.bold = true}, 0, int(boldPart.size()));
}

Ref<TextField> FriendsListItemClass::nameField() const
{
    return _display->child<TextField>("friendName_txt");
}

// The button stays visible but is disabled once the invitation is out, so that the same row does
// not send it twice.
bool FriendsListItemClass::onAddBuddy()
{
    SmartFoxClient::getInstance()->sendAddBuddyRequestInvitation(_friend.FacebookID, _friend.FacebookName);
    GameData::get().invitedFBIDList.append(_friend.FacebookID);
    UIUtils::enableDisplay(_display->child(ADD_BUDDY), false);
    return true;
}

bool FriendsListItemClass::onPlayNow()
{
    send(OpenGraphFacebookRequest("ChallengeFriend"));
    if (!requireChips(CHIPS_TO_CHALLENGE))
        return false;
    // With a game screen already there the challenge goes out at once; otherwise it waits until
    // the gate reports that loading is done.
    if (Global::get().ui->gameScreen())
        sendChallenge();
    else
        GameplayGate::whenLoaded(Callback<>(this, &FriendsListItemClass::sendChallenge).holdingOwner());
    return true;
}

bool FriendsListItemClass::onJoin()
{
    if (!requireChips(_bet))
        return false;
    // The popup removes its rows when it closes, yet sendJoin still needs this row's room, so the
    // callback holds on to the row while it waits.
    GameplayGate::whenLoaded(Callback<>(this, &FriendsListItemClass::sendJoin).holdingOwner());
    return true;
}

bool FriendsListItemClass::onSendGift()
{
    // The receiver travels through GameData and not as an argument, so these fields must be set
    // before the shop opens.
    GameData& data = GameData::get();
    data.giftReceiverName = _friend.FacebookName;
    data.receiverGiftFBID = _friend.FacebookID;
    data.isSendingGiftToBot = false;
    RummyController::getInstance()->openWithGiftShop(SEND_GIFT);
    return true;
}

bool FriendsListItemClass::onAccept()
{
    send(OpenGraphFacebookRequest("AddBuddy"));
    clip()->gotoAndStop(ORDINARY_FRAME);
    // With every action button hidden, the request cannot be answered a second time from this row.
    showButtons({});
    SmartFoxClient::getInstance()->onBuddyRequestAccepted(_request);
    return true;
}

bool FriendsListItemClass::onRefuse()
{
    // The plain name replaces the invitation text and the add button comes back, so the player can
    // still invite this person later.
    nameField()->setText(_friend.FacebookName);
    showButtons({ADD_BUDDY});
    SmartFoxClient::getInstance()->onBuddyRequestRefused(_request, true, _friend.FacebookID, {}, false);
    return true;
}

void FriendsListItemClass::onPlayerInfo()
{
    send(GetPlayerInfoRequest(_friend.FacebookID));
}

// Runs either straight from onPlayNow or later from the gate, so the flag is raised here, right
// before the request, and not at the tap.
void FriendsListItemClass::sendChallenge()
{
    GameData::get().isGamePlayFromOnlineList = true;
    send(InviteToPlayGame(_friend.FacebookID, _friend.FacebookName, NEW_TABLE));
}

void FriendsListItemClass::sendJoin()
{
    GameData::get().isGamePlayFromOnlineList = true;
    send(JoinGameRoomRequest(_roomId, true));
}

} // namespace kardelo
