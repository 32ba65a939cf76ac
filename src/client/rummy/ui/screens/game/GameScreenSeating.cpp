/*
 * Keeps the seat widgets, the list of occupied seats and the order of places in step with the
 * server's messages. `setSeats` prepares the widgets, and a tap on one only sends a request. The
 * player sits down when `newPlayerInGame` brings the server's answer. `seatPlayer` and `vacate`
 * are the pair that fills and frees a seat, and both put up with repeated messages. `sitDown`
 * turns the order in `_seatArray`, and `arrangeSeats` later moves the widgets to match.
 */
#include "client/rummy/ui/screens/game/GameScreen.h"

#include "client/Global.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/data/TableData.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/screens/game/PlayerSeat.h"
#include "client/rummy/ui/screens/game/Table.h"
#include "runtime/room/Room.h"

namespace kardelo {

void GameScreen::setOpponents(const std::vector<Ref<Player>>& players)
{
    const GameData& game = GameData::get();
    const QString welcome = localised("messages.welcome") + ' ';
    const QString& name = Global::player()->FacebookName();
    const QString greeting = welcome + name + localised("fullstop");
    const int nameStart = int(welcome.length());
    // With the hint added, the English format has to end at the name, so that the hint keeps the
    // language's own. If the welcome takes 8 characters with its space and the name 4, the range
    // is 8 to 12. Without the hint it runs to the end.
    if (std::ssize(players) < game.room->maxUsers && !game.isPlayNow)
        showCallOut(greeting + ' ' + localised("messages.take_seat"), nameStart, nameStart + int(name.length()));
    else
        showCallOut(greeting, nameStart, -1);

    for (const auto& player : players) {
        if (hasSeat(player->InGameSeatNumber()))
            seatPlayer(player);
    }
}

void GameScreen::newPlayerInGame(const Ref<Player>& player)
{
    if (!hasSeat(player->InGameSeatNumber()))
        return;

    logAbout(player->FacebookName(), "chat_messages.taken_seat");
    if (isMe(player->FacebookID())) {
        sitDown(player);
    } else {
        closeLeaveConfirmation();
        seatPlayer(player);
    }
    _table->setBtnsVisible(true);
}

void GameScreen::enableSeatIfFailedToTakeSeat()
{
    // Matters only after a tap that has not led to a seat. `onSeatTap` switched all seats off, and
    // this makes the free ones tappable again.
    if (_clickedSeatNumber == NO_SEAT || _isPlayerHasTakenSeat)
        return;
    for (const auto& seat : seatsInUse())
        setTappable(seat, !seat->isOccupied);
}

void GameScreen::updateInvitedIDForPlayerSeat(int seat, int invitationId, bool clear)
{
    if (!clear) {
        if (hasSeat(seat))
            _seats[seat]->updateInviteID(invitationId);
        return;
    }
    // With `clear`, `seat` is ignored and the invitation's number alone finds the widget. An
    // occupied seat is passed over, so a late withdrawal does not disturb whoever sits there.
    const auto offered = std::ranges::find_if(_seats, [&](const auto& widget) {
        return widget->invitationID == invitationId && widget->currentFrame() != PlayerSeat::OCCUPIED;
    });
    if (offered != _seats.end())
        (*offered)->updateInviteID(invitationId, true);
}

void GameScreen::updateAddBuddyInviteForSeat(const QString& playerId)
{
    for (const auto& seat : seatsInUse()) {
        if (seat->fbID == playerId)
            seat->isAddbuddyInvited = false;
    }
}

void GameScreen::updateGift(const GiftItemInfo& gift)
{
    // A receiver who is not seated has no widget, and the gift is then not shown.
    const auto seat = seatOf(gift.Receiver);
    if (!seat)
        return;
    if (isMe(gift.Receiver))
        seat->giftUpdate(gift.GiftImageURL(), gift.ImageName);
    else
        seat->giftUpdateForOppnent(gift.GiftImageURL(), gift.ImageName);
}

void GameScreen::setSeats(const std::vector<Ref<SeatData>>& records)
{
    for (int i = 0; i < Table::SEAT_COUNT; ++i) {
        // Faulty settings may lack a seat's record. Only its menu needs that, so the game can still be played.
        _seats[i]->setData(i < std::ssize(records) ? records[i] : nullptr);
        _seats[i]->setVisible(hasSeat(i));
    }
    for (int i = 0; i < _capacity; ++i) {
        const auto& seat = _seats[i];
        // The number equals the index in `_seats`. `onSeatTap` and `freeAllSeats` read it back
        // from the widget and rely on that.
        seat->id = seat->seatNo = i;
        // Starts as 0, 1, 2 and so on. Each call appends, so a second one without emptying the
        // list would enter the seats twice.
        _seatArray.push_back(i);
        setTappable(seat, true);
        seat->addEventListener(GameEvent::HANDLE_CALLOUT_TIMER, this, &GameScreen::onTimeRunningOut);
    }
}

Ref<PlayerSeat> GameScreen::seatOf(const QString& playerId) const
{
    for (const auto& seat : seatsInUse()) {
        // `fbID` alone is not enough, since a match on a seat that nobody occupies must not count.
        if (seat->isOccupied && seat->fbID == playerId)
            return seat;
    }
    return nullptr;
}

void GameScreen::setTappable(const Ref<PlayerSeat>& seat, bool isTappable)
{
    seat->setButtonMode(isTappable);
    if (isTappable)
        seat->addEventListener(PointerEvent::TAP, this, &GameScreen::onSeatTap);
    else
        seat->removeEventListener(PointerEvent::TAP, this, &GameScreen::onSeatTap);
}

void GameScreen::onSeatTap(const PointerEvent& event)
{
    // All seats are switched off before the request goes out, so a second tap cannot ask for
    // another seat while the answer is pending.
    for (const auto& seat : seatsInUse())
        setTappable(seat, false);

    _clickedSeatNumber = event.currentTarget().cast<PlayerSeat>()->id;
    const auto me = Global::player();
    Communicator::getInstance()->sendRequest(TakeSeatRequest(me->FacebookID(), me->FacebookName(), _clickedSeatNumber));
    if (_isGameInProgress)
        callOut("messages.wait_for_next_round");
}

void GameScreen::sitDown(const Ref<Player>& me)
{
    KontagentManager::playerEvent("ChipEvent_TakeSeat");
    GameData::get().isSpectator = false;
    _isPlayerHasTakenSeat = true;
    _mySeatNum = me->InGameSeatNumber();
    // Puts the player's seat first and keeps the order around the table. At five seats, seat 2
    // turns 0 1 2 3 4 into 2 3 4 0 1.
    std::ranges::rotate(_seatArray, std::ranges::find(_seatArray, _mySeatNum));
    if (const QString giftPath = Global::player()->GiftPath(); !giftPath.isEmpty())
        me->updateSpecificInfo(Player::GIFT_PATH, giftPath);

    // Comes after the gift path is copied, so that `takeSeat` gets the player with it, and before
    // the count below, which includes the player. A count above 1 therefore means that somebody
    // else is seated.
    seatPlayer(me);
    callOut(playerCount() > 1 ? "messages.wait_for_game_start" : "messages.wait_for_other_players_to_join");
    for (const auto& seat : seatsInUse()) {
        setTappable(seat, false);
        if (!seat->isOccupied)
            seat->enableInviteButton();
    }
}

void GameScreen::seatPlayer(const Ref<Player>& player)
{
    const int seat = player->InGameSeatNumber();
    // A repeated message about an occupied seat refreshes the widget without listing the seat
    // twice.
    if (!_seats[seat]->isOccupied)
        _allPlayerSeatNo.push_back(seat);
    _seats[seat]->takeSeat(player);
    setTappable(_seats[seat], false);
}

void GameScreen::vacate(int seat)
{
    _seats[seat]->stopTimer();
    _seats[seat]->enableSeat();

    // The server may tell of one departure in several messages.
    int& seated = GameData::get().inGameNoOfPlayer;
    // `std::erase` returns 0 for a seat that is no longer listed, so a count of 3 drops to 2 at
    // the first message and stays there at the next. The second test keeps it from going below
    // zero.
    if (std::erase(_allPlayerSeatNo, seat) > 0 && seated > 0)
        --seated;
}

void GameScreen::arrangeSeats()
{
    if (std::exchange(_isSeatArranged, true))
        return;

    // The positions are copied before any widget moves, because the loop below overwrites them. At
    // three seats with the player on seat 1, the order is 1 2 0: seat 1 goes to place 0, seat 2 to
    // place 1 and seat 0 to place 2. A second run would start from the moved positions and turn
    // the table further.
    std::vector<QPointF> places;
    for (const auto& seat : seatsInUse())
        places.push_back(seat->position());
    for (int place = 0; place < _capacity; ++place) {
        const auto& seat = _seats[_seatArray[place]];
        seat->setPosition(places[place]);
        seat->updatePos(_table->data(), place);
    }
}

} // namespace kardelo
