/*
 * Supplies the company and the accidents around a player who is driven at random. stir() starts
 * one happening picked by chance, and react() lets the two scripted people answer what has reached
 * them since. Apart from both, arrangeTable() hangs on the link and shapes the table whenever the
 * player asks for a room. Random choices come from the one seeded _chance, so a draw added,
 * dropped or moved changes those that follow it for the same seed.
 */
#include "faults/monkey/Surroundings.h"

#include "localserver/players/PlayerService.h"
#include "localserver/players/ProgressService.h"
#include "localserver/rooms/BuddyService.h"

namespace kardelo {

using room::InvitationEvent;
using room::InvitationReply;

namespace {

constexpr int ACHIEVEMENT_COUNT = 27;
// Sent as the seat number when the invitation is to a new game and not to a seat at the sender's
// own table.
constexpr int ANY_SEAT = -1;

} // namespace

// Members are initialised in the order of the header, so _server is bound before the two devices
// receive it. The outer braces fill a Person and the inner ones its device; both counters start at
// 0.
Surroundings::Surroundings(TableJourney& journey, SlowLink& link, QString playerId, unsigned seed)
    : _server(journey.server),
      _playerId(std::move(playerId)),
      _chance(seed),
      _buddy{{journey, _server, "asha", "Asha Rao"}},
      _stranger{{journey, _server, "vikram", "Vikram Sen"}}
{
    link.onRequest.emplace_back(this, &Surroundings::arrangeTable);
    // One is a confirmed buddy and the other a temporary one, so that askToBeBuddies() has
    // somebody whose request is still open to make.
    _server.service<server::BuddyService>().makeBuddies(_playerId, _buddy.device.id());
    _server.service<server::BuddyService>().makeTemporaryBuddies(_playerId, _stranger.device.id());
}

/// Tables that are left to themselves take many minutes for a game, and the monkey would never make a valid show.
void Surroundings::arrangeTable(const QString& command, const TypedObject& parameters)
{
    // The command is tested first, so other requests use up no random number. One search in ten
    // goes through without a plan.
    if (command != "findroom" || _chance.percent(10))
        return;
    const server::Stakes stakes{.length = parameters.getInt("timetospend")};
    TablePlan plan{.size = _chance.between(TablePlan::SMALLEST, TablePlan::LARGEST)};
    plan.kind = stakes.isPool() ? RoomKind::Named : _chance.pick<RoomKind>({RoomKind::Quick, RoomKind::PickSeat});
    // Both draws stay below the size. At a table for three the player gets seat 0, 1 or 2, and at
    // most two bots are seated, which leaves a place free.
    plan.playerSeat = _chance.below(plan.size);
    plan.seatedBots = _chance.below(plan.size);
    // A game can be under way only with enough bots to play it without the player.
    plan.isRunning = plan.seatedBots >= TablePlan::SMALLEST && _chance.percent(30);
    plan.bots = _chance.pick<BotStyle>({BotStyle::Normal, BotStyle::WinsAtOnce});
    // The deal is built for the seat drawn above, so that seat has to be settled first.
    plan.deals = {_chance.percent(50) ? TableJourney::winningDeal(plan.playerSeat)
                                      : TableJourney::losingDeal(plan.playerSeat)};
    // Puts everybody within 1 to 100 points of the limit, so that a pool ends after few rounds.
    // With a limit of 201, for instance, the scores would start between 101 and 200. For other
    // stakes the loop does not run.
    for (int seat = 0; stakes.isPool() && seat < plan.size; ++seat)
        plan.startingScores[seat] = stakes.scoreLimit() - _chance.between(1, 100);
    _server.arrange(plan);
}

// The name is returned even when the happening found its conditions unmet and did nothing, as
// inviteToGame() does while the buddy is at a table.
QString Surroundings::stir()
{
    using Happening = std::pair<const char*, void (Surroundings::*)()>;
    const auto [name, happen] = _chance.pick<Happening>({
        {"an invitation to a game", &Surroundings::inviteToGame},
        {"an invitation to a seat", &Surroundings::inviteToSeat},
        {"a request to be buddies", &Surroundings::askToBeBuddies},
        {"company", &Surroundings::joinPlayer},
        {"a departure", &Surroundings::leaveTable},
        {"a gift", &Surroundings::sendGift},
        {"a chat line", &Surroundings::chat},
        {"a change of fortune", &Surroundings::changeFortune},
        {"a reward", &Surroundings::reward},
        {"an announcement", &Surroundings::announce},
    });
    (this->*happen)();
    return name;
}

void Surroundings::react()
{
    react(_buddy);
    react(_stranger);
}

// Compares what the device has received with what was dealt with before, so that one message is
// not acted on again at each call.
void Surroundings::react(Person& person)
{
    ScriptedPlayer& device = person.device;
    // The 30 percent apply to each call, so an answer usually comes some turns late. The mark then
    // jumps to the full count: of two waiting invitations, one reply settles both.
    if (device.eventCount(InvitationEvent::INVITATION) > person.invitationsAnswered && _chance.percent(30)) {
        person.invitationsAnswered = device.eventCount(InvitationEvent::INVITATION);
        device.reply(_chance.percent(60) ? InvitationReply::Accept : InvitationReply::Refuse);
    }
    // Goes to the newest table only. If two calls have come since the last time, the first is
    // passed over.
    if (device.count("RoomCreated") > person.callsFollowed) {
        person.callsFollowed = device.count("RoomCreated");
        device.enterTable(device.last("RoomCreated").getText("RoomID"));
    }
    // They make no moves, so they soon give up rather than hold up every turn.
    if (const auto table = _server.tables().tableOf(device.id()); table && table->round() && _chance.percent(5))
        device.send(_chance.percent(50) ? "gm.dropme" : "gm.tolobby");
}

void Surroundings::inviteToGame()
{
    if (!isAtTable(_buddy.device))
        _buddy.device.send("cm.gameinvite", {{"FacebookID", _playerId}, {"InviteeNickName", ""}, {"SeatNo", ANY_SEAT}});
}

void Surroundings::inviteToSeat()
{
    if (isAtTable(_buddy.device))
        return;
    // The plan has to be in place before the buddy's search asks for a table.
    _server.arrange({.size = 3, .bots = BotStyle::WinsAtOnce});
    _buddy.device.findTable();
    // Writes off one RoomCreated, that of the buddy's own search, which react() would otherwise
    // take for a call to another table.
    ++_buddy.callsFollowed;
    _buddy.device.send("cm.gameinvite", {{"FacebookID", _playerId}, {"InviteeNickName", ""}, {"SeatNo", 1}});
}

void Surroundings::askToBeBuddies()
{
    _stranger.device.send("cm.addbuddy", {{"FacebookID", _playerId}, {"InviteeNickName", ""}});
}

void Surroundings::joinPlayer()
{
    ScriptedPlayer& person = anybody();
    const auto table = _server.tables().tableOf(_playerId);
    if (!table || isAtTable(person))
        return;
    person.enterTable(table->name());
    // The seat is drawn from all at the table, without a look at whether somebody sits there.
    person.takeSeat(_chance.below(table->company().size()));
}

void Surroundings::leaveTable()
{
    anybody().send("gm.tolobby");
}

void Surroundings::sendGift()
{
    anybody().send("cm.gift", {{"GiftID", "chai"}, {"ForAll", false}, {"FBIDReceiver", _playerId}});
}

void Surroundings::chat()
{
    if (ScriptedPlayer& person = anybody(); isAtTable(person))
        person.say(_server.player(person.id()).name + ": नमस्ते <b>all</b>");
}

void Surroundings::changeFortune()
{
    // 10'000 stands twice and so comes up in two draws of six. The amounts run from nothing at all
    // to far more than the others.
    const qint64 chips = _chance.pick<qint64>({0, 300, 10'000, 10'000, 50'000, 2'000'000});
    _server.editPlayer(_playerId, [=](server::PlayerRecord& player) { player.chips = chips; });
    // Tells the player of the new amount, which so far stands only in the server's record.
    _server.service<server::PlayerService>().sendBalance(_playerId);
    // The two are topped up as well, so that earlier games do not leave them without chips.
    for (const Person* person : {&_buddy, &_stranger})
        _server.editPlayer(person->device.id(), [](server::PlayerRecord& player) { player.chips = 10'000; });
}

void Surroundings::reward()
{
    auto& progress = _server.service<server::ProgressService>();
    // Adds the span of the whole current level, whatever part of it the player has already
    // covered.
    progress.addExperience(_playerId, progress.levelSpan(_server.player(_playerId).level));
    progress.unlock(_playerId, _chance.between(1, ACHIEVEMENT_COUNT));
}

void Surroundings::announce()
{
    _server.session(_playerId).sendAdminMessage("The tables close at midnight.");
}

} // namespace kardelo
