/*
 * Receives what other players send, such as buddy requests and game invitations, and keeps the
 * lobby's friends list up to date. The constructor ties each event to a method; events that may
 * come before popups can be made pass through listenWhenReady(), which holds a copy until then.
 * Most methods then choose between the lobby and the table, since lobby() and screen() can each be
 * empty. Count-downs opened for the player's own invitations are shared through inviteCountDown,
 * and are closed here when a room is joined or a new buddy is announced at the table.
 */
#include "client/rummy/controllers/handlers/BuddyHandler.h"

#include "client/Global.h"
#include "client/common/controllers/PopupController.h"
#include "client/common/utils/Guarded.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/SNManagerFactory.h"
#include "client/rummy/externals/sfs/BuddyStatus.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/popups/invitations/BuddyInvitePopup.h"
#include "client/rummy/ui/popups/invitations/InGameBuddyInvitePopup.h"
#include "client/rummy/ui/screens/lobby/LobbyScreenMobile.h"

namespace kardelo {

namespace {

void showAtOnce(const Ref<Popup>& popup)
{
    PopupController::getInstance()->add(popup, true);
}

void postNewBuddyStory()
{
    SNManagerFactory::getSNManager()->sendRequest(OpenGraphFacebookRequest("AddBuddy"));
}

} // namespace

template<class E>
void BuddyHandler::listenWhenReady(const QString& type, void (BuddyHandler::*handler)(const E&))
{
    listen(type, this, [this, handler](const E& event) {
        // The handler may run long after the dispatch is over, so it gets a copy of the event that
        // the callback keeps alive.
        const Ref<Event> copy = event.clone();
        PopupController::getInstance()->whenReleased({this, [=, this] { (this->*handler)(copy->as<E>()); }});
    });
}

BuddyHandler::BuddyHandler()
{
    listenWhenReady(RummyEvent::ADD_BUDDY_REQUEST_EVENT, &BuddyHandler::onBuddyRequest);
    listenWhenReady(RummyEvent::JOIN_NEW_GAME_EVENT, &BuddyHandler::onGameInvitation);
    listenWhenReady(RummyEvent::INVITE_SUCCESS, &BuddyHandler::onInviteSent);
    listenWhenReady(RummyEvent::UPDATE_ADD_BUDDY_BUTTON_EVENT, &BuddyHandler::onOutcome);
    // These four are heard at once. The error defers its own popup through queuePopup(), and
    // onOnlinePlayers() ignores what comes before the game has loaded.
    listen(RummyEvent::BUDDY_INVITATION_ERROR, this, &BuddyHandler::onInvitationError);
    listen(RummyEvent::RANDOM_APP_USERS_LOADED, this, &BuddyHandler::onOnlinePlayers);
    listen(RummyEvent::UPDATE_ONLINE_BUDDY_ITEM, this, &BuddyHandler::onBuddyItem);
    listen(RummyEvent::ROOM_JOIN, this, &BuddyHandler::onRoomJoin);
}

void BuddyHandler::onBuddyRequest(const AddBuddyRequestEvent& event)
{
    guarded("BuddyHandler.onBuddyRequest", [&] {
        const GameData& data = GameData::get();
        const Ref<room::InvitationEvent>& request = event.GetBuddySFSEventObj();
        // The lobby's button changes even if the check below suppresses the popup, so a request
        // that arrives while another popup is open can still be answered there.
        if (!data.isInGame)
            lobby()->updateToAcceptAndRefuseBtn(event.FacebookID(), request);
        if (data.isBuddyInvitePopupIsOnScreen)
            return;

        playInvitationSound();
        const QString text = localised("buddy_invite_text");
        // At the table the request gets the in-game popup, elsewhere the general one, which has to
        // be told that this is a buddy request and not a game invitation.
        if (data.isInGame)
            showAtOnce(make<InGameBuddyInvitePopup>(event.FacebookID(), event.Name(), request, text));
        else
            showAtOnce(
                make<BuddyInvitePopup>(event.FacebookID(), event.Name(), request, text, BuddyInvitePopup::ADD_BUDDY));
    });
}

void BuddyHandler::onGameInvitation(const JoinNewGameEvent& event)
{
    // An invitation that arrives while another popup is open is dropped without a sound, and is
    // not kept for later.
    if (GameData::get().isBuddyInvitePopupIsOnScreen)
        return;
    // The bet amount is named only for a seat in an existing game; an invitation to a new game
    // gets the plain text.
    const QString text = event.GetInviteType() == InviteTypes::JOIN_EXISTING_GAME
                             ? LocaleManager::getInstance()->getComposedString("buddy_invite_for_game_with_bet_amount",
                                                                               event.GetBetAmount())
                             : localised("buddy_invite_for_game");
    playInvitationSound();
    showAtOnce(make<BuddyInvitePopup>(event.SenderFBID(), event.InviterName(), event.GetBuddySFSEventObj(), text,
                                      event.GetInviteType(), event.GetInviteSeatNo(), event.GetRoomName(),
                                      event.GetBetAmount()));
}

void BuddyHandler::onInvitationError(const BuddyInvitationError& event)
{
    // The message is captured by value, so the popup can be made after the event is gone.
    queuePopup([message = event.MsgToShow()] { return GeneralPopup::withMessage(GeneralPopup::NOTICE, message); });
}

void BuddyHandler::onOnlinePlayers(const AppUsersLoadedEvent& event)
{
    if (!GameData::get().gameLoaded)
        return;
    // An event without a player's data sets up the whole friends list; one with data concerns a
    // single buddy.
    if (!event.rummyPlayerInfo()) {
        if (lobby())
            lobby()->initFriendsList();
        return;
    }

    const RummyPlayerInfo& buddy = *event.rummyPlayerInfo();
    const QString& name = buddy.OnlinePlayerName;
    // Done wherever the player is, so that this buddy no longer counts as invited.
    GameData::get().invitedFBIDList.removeOne(buddy.FacebookID);
    // The lobby refreshes the buddy's entry for each such event and adds a notice only for a new
    // buddy. At the table there is no list to refresh, so only a new buddy with a name is
    // announced.
    if (lobby()) {
        if (event.IsNewBuddyAdded()) {
            postNewBuddyStory();
            showNotice(name + ' ' + localised("buddy_accept_text"), name);
        }
        lobby()->onOnlineRummyPlayerRefresh(buddy, event.Status());
    } else if (screen() && !name.isEmpty() && event.IsNewBuddyAdded()) {
        // Closes a count-down that may still be waiting for this buddy before the confirmation
        // appears.
        onCountDownClosed();
        InGameBuddyInvitePopup::notify(buddy.FacebookID, name,
                                       LocaleManager::getInstance()->getComposedString("buddy_confirm_text", name));
        postNewBuddyStory();
    }
}

void BuddyHandler::onBuddyItem(const UpdateOnlineBuddyItem& event)
{
    if (lobby())
        lobby()->updateBuddyData(event.FacebookID(), event.RoomID(), event.EnableItem(), event.BetAmount(),
                                 event.MsgToShowInCurrentlyOnline());
}

void BuddyHandler::onRoomJoin()
{
    // Only a count-down marked as running is closed. The one that onInviteSent() opens for a seat
    // in an existing game does not set that mark.
    if (isCountDownRunning)
        onCountDownClosed();
}

void BuddyHandler::showNotice(const QString& text, const QString& name)
{
    const auto popup = GeneralPopup::withMessage(GeneralPopup::NOTICE, text);
    // The span locates the name within the finished text so that it can be formatted apart from
    // the translated words. The text therefore has to contain the name exactly as it is passed.
    const NameSpan span = NameSpan::of(name, text);
    popup->applyEngFormat(span.start, span.end);
    showAtOnce(popup);
}

void BuddyHandler::playInvitationSound()
{
    MainSoundManager::getInstance()->playSound(MainSoundManager::BUDDY_INVITE_POPUP);
}

Ref<LobbyScreenMobile> BuddyHandler::lobby()
{
    // Empty when there is no lobby screen, which several methods use to tell the lobby from the
    // table.
    return Global::get().ui->lobbyScreen();
}

} // namespace kardelo
