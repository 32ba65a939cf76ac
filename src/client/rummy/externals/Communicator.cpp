#include "client/rummy/externals/Communicator.h"

#include "client/rummy/events/RummyEvent.h"
#include "client/rummy/externals/SNManagerFactory.h"
#include "client/rummy/externals/sfs/SmartFoxClient.h"
#include "client/rummy/externals/sfs/requests/RummyRequest.h"

namespace kardelo {

namespace {

constexpr const char* SERVER_EVENTS[] = {
    // Connection and login.
    RummyEvent::SFS_CONNECTED,
    RummyEvent::SFS_CONNECTION_FAILED,
    RummyEvent::SFS_CONNECTION_LOST,
    RummyEvent::LOGIN_SUCCESSFUL,
    // Player, currency and social data.
    RummyEvent::PLAYER_INFO_RECEIVED,
    RummyEvent::PLAYING_FOR_FIRST_TIME,
    RummyEvent::DAILY_BONUS_POPUP,
    RummyEvent::PENDING_GIFTS_LOADED,
    RummyEvent::RANDOM_APP_USERS_LOADED,
    RummyEvent::GOLD_UPDATED,
    RummyEvent::GOLD_TO_CHIPS_CONVERTED,
    RummyEvent::LEVEL_UP,
    RummyEvent::LEVEL_UP_POPUP_EVENTS,
    RummyEvent::PLAYER_STATS_EVENT,
    RummyEvent::MY_PROFILE_DETAILS_EVENT,
    RummyEvent::ACHIEVEMENT_UNLOCKED_EVENT,
    RummyEvent::GIFT_SHOP_EVENT,
    RummyEvent::UPDATE_GIFT,
    RummyEvent::CREDIT_DETAILS_EVENT,
    RummyEvent::LEADERBOARD_INFO_RECEIVED,
    RummyEvent::INVITE_BONUS_CHIPS,
    RummyEvent::USER_ACTION_EVENT,
    RummyEvent::NOT_ELIGIBLE_FOR_XP,
    RummyEvent::BUY_CHIPS_REQUEST,
    RummyEvent::INSUFFICIENT_CHIPS_EVENT,
    // Rooms.
    RummyEvent::ROOM_JOIN,
    RummyEvent::ROOM_JOIN_FAILED,
    RummyEvent::ROOM_ADDED_REMOVE_EVENT,
    RummyEvent::ROOM_STATUS_EVENT,
    RummyEvent::ROOM_FULL_POPUP,
    RummyEvent::PLAYERS_IN_ROOM,
    RummyEvent::FAILED_TO_TAKE_SEAT_EVENT,
    // Table play.
    RummyEvent::GAME_START_COUNTDOWN,
    RummyEvent::GET_SET_GO_EVENT,
    RummyEvent::GAME_STARTED,
    RummyEvent::SPECTATOR_GAME_STARTED,
    RummyEvent::OPPONENT_INFO,
    RummyEvent::NEW_PLAYER_JOINED,
    RummyEvent::TABLE_BET,
    RummyEvent::TURN_COMPLETE,
    RummyEvent::CARD_PICKED,
    RummyEvent::OPPONENT_PICKED_CARD,
    RummyEvent::DECK_COMPLETED,
    RummyEvent::DECK_SHUFFLED,
    RummyEvent::SHOW,
    RummyEvent::PLAYER_YET_TO_SHOW,
    RummyEvent::SHOW_SCORECARD,
    RummyEvent::PLAYER_DROPPED,
    RummyEvent::PLAYER_LOST,
    RummyEvent::PLAYER_DISCONNECTED,
    RummyEvent::PLAYER_LEFT_GAME,
    RummyEvent::WIN_BY_DEFAULT,
    RummyEvent::KICK_OUT_FROM_GAME,
    RummyEvent::QUIT_XP_EVENT,
    RummyEvent::CHAT_MSG_RECEIVED,
    // Demonstration game.
    RummyEvent::DEMO_START,
    RummyEvent::DEMO_OPPENENT_JOINED,
    RummyEvent::SORT_BY_SEQUENCE,
    RummyEvent::SORT_BY_SET,
    RummyEvent::BOT_TURN,
    RummyEvent::DEMO_PICK_CLOSE_CARD,
    RummyEvent::DEMO_PICK_OPEN_CARD,
    RummyEvent::DEMO_DISCARD_CARD,
    RummyEvent::DEMO_DECLARE_GAME,
    // Buddies and invitations.
    RummyEvent::UPDATE_ONLINE_BUDDY_ITEM,
    RummyEvent::ADD_BUDDY_REQUEST_EVENT,
    RummyEvent::UPDATE_ADD_BUDDY_BUTTON_EVENT,
    RummyEvent::JOIN_NEW_GAME_EVENT,
    RummyEvent::INVITE_SUCCESS,
    RummyEvent::BUDDY_INVITATION_ERROR,
    // Messages and errors.
    RummyEvent::ADMIN_MESSAGE_RECEIVED,
    RummyEvent::ERROR_EVENT,
};

constexpr const char* ACCOUNT_EVENTS[] = {
    RummyEvent::FB_INIT_COMPLETE, RummyEvent::FRIENDLIST_COMPLETE, RummyEvent::USERNAME_OBTAINED,
    RummyEvent::INVITE_SENT,      RummyEvent::INVITE_NOT_SENT,     RummyEvent::INVITE_SENT_POPUP,
};

} // namespace

Communicator::Communicator(Token)
    : _smartFoxClient(SmartFoxClient::getInstance()), _snManager(SNManagerFactory::getSNManager())
{
    for (const char* type : SERVER_EVENTS)
        _smartFoxClient->addEventListener(type, this, &Communicator::forward);
    for (const char* type : ACCOUNT_EVENTS)
        _snManager->addEventListener(type, this, &Communicator::forward);
    _snManager->Initialize();
}

void Communicator::sendRequest(const RummyRequest& request)
{
    if (request.RequestSFS())
        _smartFoxClient->sendRequest(request);
    else
        _snManager->sendRequest(request);
}

std::vector<Ref<room::Room>> Communicator::getRoomList() const
{
    return _smartFoxClient->getRoomList();
}

} // namespace kardelo
