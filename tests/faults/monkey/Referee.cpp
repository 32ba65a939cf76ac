/*
 * Compares what the client shows with the server's own state, and keeps a diary and counts of what
 * went by. Responses heard from the link tell when the table last had news and whether the player
 * should be holding cards. An inspection looks for logged errors and an ended application first,
 * then compares place, seats, turn and hand, but only once the link holds nothing back. The first
 * mismatch is thrown as an error.
 */
#include "faults/monkey/Referee.h"

#include "client/common/controllers/PopupController.h"
#include "client/rummy/controllers/RummyGameController.h"
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneHandCardsController.h"
#include "runtime/core/Application.h"

namespace kardelo {

namespace {

constexpr int DIARY_LENGTH = 120;

// These end the holding of cards whomever they concern; the defeats below do so only when they
// name the player's own seat.
const QStringList ENDS_OF_PLAY{"ShowScoreCard", "DefaultWinner", "KickOut", "RoomCreated", "OpponentInfo"};
const QStringList OWN_DEFEATS{"PlayerDropped", "ShowFailed"};

// The complaint is an argument, so it is put together even when the condition holds.
void require(bool condition, const QString& complaint)
{
    if (!condition)
        throw Error(complaint);
}

} // namespace

Referee::Referee(TableJourney& journey, SlowLink& link, QString playerId)
    : _journey(journey), _link(link), _playerId(std::move(playerId))
{
    // Responses count as sights and as news; requests only go into the diary.
    link.onResponse.emplace_back(this, &Referee::hear);
    link.onRequest.emplace_back(this, [this](const QString& command, const TypedObject&) { note("  -> " + command); });
}

void Referee::note(const QString& event)
{
    _diary << QString("%1 s: %2").arg(Clock::elapsed() / 1000.0, 0, 'f', 2).arg(event);
    if (_diary.size() > DIARY_LENGTH)
        _diary.removeFirst();
}

void Referee::hear(const QString& command, const TypedObject& parameters)
{
    note("  <- " + command);
    ++_sights[command];
    // Other responses, such as "NewCardReceived", do not break the silence, so drawing cards alone
    // cannot keep a dead table alive.
    if (command.startsWith("Turn") || command == "OpponentInfo" || command == "Ready" || command.startsWith("Show"))
        _lastNews = Clock::elapsed();

    // The link reports a response just before the client gets it, so the screen and the seat are
    // still those from before the message.
    const auto screen = TableJourney::screen();
    const bool isOwnDefeat =
        OWN_DEFEATS.contains(command) && screen && parameters.getInt("SeatNo") == screen->mySeatNum();
    if (command == "Ready")
        _holdsCards = true;
    else if (isOwnDefeat || ENDS_OF_PLAY.contains(command))
        _holdsCards = false;
}

void Referee::notePopups()
{
    const auto popups = PopupController::getInstance()->activePopups();
    for (const Ref<Popup>& popup : popups) {
        // A popup counts once for as long as it stays open, and again if it was found closed in
        // between.
        if (std::ranges::count(_openPopups, WeakRef<Popup>(popup)) == 0)
            ++_sights[popup->className()];
    }
    _openPopups.assign(popups.begin(), popups.end());
}

void Referee::inspect()
{
    // Checked ahead of the link, so that errors come out even while messages are held back.
    const QStringList errors = _journey.takeErrors();
    require(errors.isEmpty(), "Logged: " + errors.join('\n'));
    require(!Application::hasExited(), "The application has ended");

    // While news is on its way, the two sides rightly differ.
    if (!_link.isDrained())
        return;
    comparePlace();
    const auto table = _journey.server.tables().tableOf(_playerId);
    if (!table || !table->round())
        return;
    const int seat = table->company().seatOf(_playerId);
    // Seats and turn are compared only while someone has the turn. The hand is compared without
    // one too, which covers a show.
    if (table->round()->turn() != server::NO_SEAT && _holdsCards) {
        compareSeats(table->company());
        compareTurn(*table->round(), seat);
    }
    if (_holdsCards)
        compareHand(*table->round(), seat);
}

bool Referee::isPlayersTurn() const
{
    const auto table = _journey.server.tables().tableOf(_playerId);
    const int turn = table && table->round() ? table->round()->turn() : server::NO_SEAT;
    // NO_SEAT is ruled out first, so playerAt is asked only about a real seat.
    return turn != server::NO_SEAT && table->company().playerAt(turn) == _playerId;
}

void Referee::comparePlace() const
{
    const bool isInRoom = bool(_journey.server.session(_playerId).room());
    // Checked one way only: the client may still show a table that the server has already taken
    // the player from.
    require(!isInRoom || TableJourney::screen(),
            "The client is in the lobby, but the server has the player at a table");
    const qint64 chips = _journey.server.player(_playerId).chips;
    require(TableJourney::screen() || Global::player()->Chips() == chips,
            QString("The lobby shows %1 chips instead of %2").arg(Global::player()->Chips()).arg(chips));
}

void Referee::compareSeats(const server::Company& company) const
{
    for (int number = 0; number < company.size(); ++number) {
        const auto seat = TableJourney::seat(number);
        // A free seat has to match an empty player id.
        require((seat->isOccupied ? seat->fbID : QString()) == company.playerAt(number),
                QString("Seat %1 should show '%2'").arg(number).arg(company.playerAt(number)));
    }
}

void Referee::compareHand(const server::Round& round, int seat)
{
    QStringList shown = TableJourney::handCards();
    QStringList held;
    for (const server::Card card : round.piles().hand(seat))
        held << card.name();
    // The order of the cards does not matter, and std::ranges::includes below needs both lists
    // sorted.
    shown.sort();
    held.sort();

    // The last discard of a show lies in its slot for a while before the server hears of it.
    const bool isShow = round.turn() == server::NO_SEAT;
    // The client may lack one card only in this case, and the cards it does show must all be among
    // those held.
    const bool lacksLastDiscard =
        isShow && shown.size() == RummyGameController::CARDS_IN_HAND && std::ranges::includes(held, shown);
    require(shown == held || lacksLastDiscard,
            QString("The client shows %1, but the server holds %2").arg(shown.join(' '), held.join(' ')));
    ++_handsCompared;
}

/// The turn's clock would hide that the player cannot move.
void Referee::compareTurn(const server::Round& round, int seat)
{
    const bool isMyTurn = round.turn() == seat;
    require(TableJourney::controller()->isMyTurn() == isMyTurn, "The two sides disagree about whose turn it is");
    // The extra card of a draw on the server has to go with a client that waits for a discard, and
    // no extra card with one that does not.
    const bool hasDrawn = round.piles().hand(seat).size() == RummyGameController::CARDS_AFTER_DRAW;
    require(TableJourney::hand()->waitingToDiscard() == hasDrawn, "The two sides disagree about a discard being due");
    if (const auto open = round.piles().openCard())
        require(TableJourney::openCard() == open->name(), "The open card is not " + open->name());
}

} // namespace kardelo
