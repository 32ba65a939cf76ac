/*
 * Turns the server's messages about seats into events for the table. The handler in a command's
 * row reads the keys and, as a rule, raises one event through the Response. Some do more: a
 * spectator who is given a seat is switched to a player, and the own player's defeat also leaves
 * the room. A chat report raises nothing and disables the chat directly.
 */
#include "client/rummy/externals/sfs/responses/Response.h"

#include "client/Global.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/TableEvents.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/screens/game/GameScreen.h"
#include "client/rummy/ui/screens/game/PlayerChat.h"
#include "runtime/room/RoomClient.h"

namespace kardelo {

// Who sits at the table, who leaves it, and the wait for the next game.

namespace {

// Used for StartCountDown, whose row reads no time from the message; GameCountdownRunning brings
// its own number.
constexpr int FULL_COUNTDOWN_SECONDS = 30;

Ref<Player> readSeatedPlayer(const room::TypedObject& row, bool isBot, const QString& giftId, const QString& giftPath,
                             int experience)
{
    auto player = make<Player>(row.getText("ExternalID"), row.getText("Name"), "", "", "", "", isBot);
    // The level goes through readOrdinal, so a negative or huge one throws before a player is
    // handed out.
    player->updateInfo(0, giftId, giftPath, 0, readOrdinal(row, "Level"), experience, row.getInt("Chips"));
    player->updateSpecificInfo(Player::SEAT_NUM_IN_GAME, row.getInt("SeatNo"));
    return player;
}

void onOpponentInfo(const Response& r)
{
    // One flag serves the whole message and applies to each opponent in it.
    const bool isBot = r.keys.getBool("IsBot");
    std::vector<Ref<Player>> opponents;
    for (const room::TypedValue& item : r.keys.getArray("Opponents")) {
        // A null entry yields no player, so [A, null, B] gives two. Seats come from each row's
        // "SeatNo", not from the position in the array.
        if (item.isNull())
            continue;
        const room::TypedObject& row = item.asObject();
        // With an empty gift name the path stays empty and "CategoryName" is not read, so such a
        // row may lack that key.
        const QString giftPath = row.getText("GiftName").isEmpty() ? QString() : readGiftPath(row, "GiftName");
        opponents.push_back(readSeatedPlayer(row, isBot, row.getText("GiftID"), giftPath, row.getInt("Experience")));
    }
    r.raise(OpponentInfoEvent(std::move(opponents)));
}

void onNewPlayerJoined(const Response& r)
{
    const Ref<Player> player =
        readSeatedPlayer(r.keys, r.keys.getBool("IsBot"), {}, readGiftPath(r.keys, "GiftName"), 0);
    // Comes after all keys are read and before the event, so listeners run once the switch has
    // been asked for.
    if (player->FacebookID() == ownId() && r.server().mySelf()->isSpectator)
        r.server().spectatorToPlayer();
    r.raise(NewPlayerJoinedEvent(player));
}

void onGameOverForPlayer(const Response& r)
{
    const PlayerLostEvent event(r.keys.getText("FacebookID"), r.keys.getInt("SeatNo"));
    // A listener may go back to the lobby, which forgets the room.
    const Ref<room::Room> roomToLeave = event.FacebookID() == ownId() ? GameData::get().room : nullptr;
    r.raise(event);
    // The reference taken before the event keeps the room alive until here. It is null when
    // another player lost or no room was held, and then there is nothing to leave.
    if (roomToLeave)
        r.server().leaveRoom(roomToLeave);
}

void onPlayerQuit(const Response& r)
{
    r.raise(PlayerLeftEvent(r.keys.getText("ExternalID"), r.keys.getInt("SeatNo")));
}

void onQuitXP(const Response& r)
{
    r.raise(QuitXPEvent(r.keys.getInt("XP"), r.keys.getInt("LoseXP"), r.keys.getFloat("Penalty")));
}

void onChatAbuse(const Response& r)
{
    const QString name = r.keys.hasValue("playername") ? r.keys.getText("playername") : "your opponent";
    const QString notice = "Inappropriate use of chat was reported by " + name + ". Chat is disabled for this game.";
    const auto ui = Global::get().ui;
    // Without a user interface or a game screen the report has no effect.
    if (const auto screen = ui ? ui->gameScreen() : nullptr)
        screen->playerChat()->disable(notice);
}

// Lambdas in these rows must not capture anything, since only then do they convert to the plain
// function pointer that Row holds.
constexpr Response::Row ROWS[] = {
    {"OpponentInfo", onOpponentInfo},
    {"NewPlayerJoined", onNewPlayerJoined},
    {"FailedToAdd", [](const Response& r) { r.raise(RummyEvent::FAILED_TO_TAKE_SEAT_EVENT); }},
    {"StartCountDown", [](const Response& r) { r.raise(StartCountDownEvent(FULL_COUNTDOWN_SECONDS)); }},
    {"GameCountdownRunning", [](const Response& r) { r.raise(StartCountDownEvent(r.keys.getInt("Countdown"))); }},
    {"GetSetGo", raiseNew<GetSetGo>},
    {"TableBet", [](const Response& r) { r.raise(TableBetEvent(r.keys.getInt("PotValue"))); }},
    {"PlayerDropped", [](const Response& r) { r.raise(PlayerDroppedEvent(r.keys.getInt("SeatNo"))); }},
    {"PlayerDisconnected", [](const Response& r) { r.raise(PlayerDisconnectedEvent(r.keys.getInt("SeatNo"))); }},
    {"GameOverForPlayer", onGameOverForPlayer},
    {"PlayerQuit", onPlayerQuit},
    {"KickOut", raiseNew<KickOutFromGameEvent>},
    {"QuitXP", onQuitXP},
    {"NotEligibleForXp", [](const Response& r) { r.raise(RummyEvent::NOT_ELIGIBLE_FOR_XP); }},
    {"xchat", onChatAbuse},
};

} // namespace

std::span<const Response::Row> seatResponses()
{
    // The span refers to an array with static storage, so it stays valid after the return.
    return ROWS;
}

} // namespace kardelo
