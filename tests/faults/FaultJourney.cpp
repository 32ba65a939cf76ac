/*
 * Plays a visit through the relay and finds the way back to the lobby after a fault. The
 * constructor hooks into the relay, so that each frame the client sends or gets updates a list of
 * responses still owed to the table. The search for a way out first pays these debts, then taps
 * exits and lets time pass until the lobby is free or the notice shows. Errors and sent responses
 * are counted on the way, and the destructor prints the figures.
 */
#include "faults/FaultJourney.h"

#include "client/common/controllers/PopupController.h"
#include "client/rummy/controllers/RummyGameController.h"
#include "client/rummy/ui/popups/ConnectionLostPopup.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "runtime/room/Frame.h"
#include "runtime/room/Operations.h"

#include <QRegularExpression>

namespace kardelo {

namespace {

/// Empty where the key is missing or holds no text.
QString textAt(const room::TypedObject& object, const QString& key)
{
    const room::TypedValue* value = object.find(key);
    return value && value->kind() == room::TypedValue::Kind::Text ? value->asText() : QString();
}

/// Empty for a frame that cannot be read.
room::TypedObject messageOf(const QByteArray& frame)
{
    // Spoilt frames also come through here. The empty object has no "op", so such a frame never
    // counts as an extension message.
    try {
        return room::frame::decode(frame);
    } catch (const Error&) {
        return {};
    }
}

void sitDown(FaultJourney& journey, int firstSeat, BotStyle bots = BotStyle::NeverWins)
{
    // The player and four bots fill the five seats. The first seat decides who begins: with 0 the
    // player can draw at once, with 1 another has the turn.
    DealPlan deal = FaultJourney::winningDeal();
    deal.firstSeat = firstSeat;
    journey.sitDownToPlay({.size = 5, .seatedBots = 4, .bots = bots, .deals = {deal}}, FaultJourney::POOL_101);
}

void draw(FaultJourney& journey)
{
    sitDown(journey, 0);
    journey.drawFromClosedDeck();
}

void show(FaultJourney& journey)
{
    draw(journey);
    journey.makeShow("QC");
}

} // namespace

std::vector<Situation> Situation::all()
{
    using J = FaultJourney;
    // The ways are plain function pointers, so these lambdas cannot capture anything. Where one
    // holds several steps, the comma operator runs them from left to right.
    return {
        {"in the gift store", [](J& j) { j.tapNamed("btnGift"); }},
        {"in the demo", [](J& j) { j.tapNamed("demo_btn"), j.advance(8000); }},
        {"watching",
         [](J& j) { j.enterTable({.size = 4, .kind = RoomKind::PickSeat, .seatedBots = 3, .isRunning = true}); }},
        {"in the count-down", [](J& j) { j.enterTable({.size = 2, .seatedBots = 1}); }},
        {"in another's turn", [](J& j) { sitDown(j, 1); }},
        {"with a card in the air",
         [](J& j) {
             // Ends with the finger still down. Whoever goes on from here has to release it.
             draw(j), j.press(J::gripOf(J::card("QC"))), j.moveTo({480, 320});
         }},
        {"during the show", show},
        {"before submitting",
         [](J& j) {
             sitDown(j, 1, BotStyle::WinsAtOnce);
             j.await("the Submit button", [] { return bool(J::findShown("btnSubmit")); });
         }},
        {"at the score card", [](J& j) { show(j), j.awaitScoreCard(); }},
    };
}

FaultJourney::FaultJourney()
{
    // The client learns the address of the game server from the web server, so this has to be set
    // before it connects.
    server.web().setRoomServer(relay.port(), server::RoomService::ZONE);
    relay.onClientSent = [this](const QByteArray& frame) { hearClient(frame); };
    // Called only for frames that were passed on, as the filter left them. A response lost in the
    // relay therefore stays owed.
    relay.onClientGot = [this](const QByteArray& frame) { hearServer(frame); };
}

FaultJourney::~FaultJourney()
{
    for (const auto& [what, amount] : _figures)
        std::cout << what << ": " << amount << '\n';
}

bool FaultJourney::showsNotice()
{
    const auto notice = findShown<ConnectionLostPopup>();
    // Whatever lies over the notice would be the target at the centre of the screen, and the
    // notice would not contain it.
    return notice && notice->contains(stage()->targetAt(stage()->screenRect().center()));
}

bool FaultJourney::tryTap(const QString& name)
{
    return tryTap(findShown(name));
}

bool FaultJourney::tryTap(const Ref<DisplayObject>& object)
{
    const auto point = object ? reachablePoint(object) : std::nullopt;
    if (point)
        tap(*point);
    return point.has_value();
}

bool FaultJourney::tapAWayOut()
{
    // Matches "close_btn" or "popupCloseButton", but not "closedDeck", since nothing except a
    // button suffix may follow "close".
    static const QRegularExpression EXITS("^(ok_btn|x_btn|btnGoToLobby|.*[cC]lose_?([bB]tn|Button)?)$");
    const auto shown = shownObjects();
    for (const auto& object : shown | std::views::reverse) {
        // The first of a question's two buttons would only take the question back.
        if (object->name() == "x_btn" && tryTap("ok_btn"))
            return true;
        if (EXITS.match(object->name()).hasMatch() && tryTap(object))
            return true;
    }
    // A popup without a known exit may close when it is tapped itself. The answer is false even
    // so, which makes the search wait before its next step.
    if (const auto popups = PopupController::getInstance()->activePopups(); !popups.empty() && tryTap(popups.back()))
        return false;
    return screen() && tryTap(screen()->back2Lobby());
}

void FaultJourney::hearClient(const QByteArray& frame)
{
    const room::TypedObject message = messageOf(frame);
    const QString operation = textAt(message, "op");
    // Kept because the owed PlayerQuit has to name the player by the same id.
    if (operation == room::operation::LOGIN)
        _playerId = textAt(message, "name");
    // After a confirmed quit, the player stays at the table until the server lets go.
    if (operation == room::operation::EXTENSION && textAt(message, "command") == "gm.tolobby" && screen())
        owe("PlayerQuit", {{"ExternalID", _playerId}, {"SeatNo", screen()->mySeatNum()}});
}

void FaultJourney::hearServer(const QByteArray& frame)
{
    const room::TypedObject message = messageOf(frame);
    if (textAt(message, "op") != room::operation::EXTENSION)
        return;
    const QString command = textAt(message, "command");
    const room::TypedValue* keys = message.find("parameters");
    const QString player =
        keys && keys->kind() == room::TypedValue::Kind::Object ? textAt(keys->asObject(), "ExternalID") : QString();
    // A response settles a debt only if it is about the same player: another player's PlayerQuit
    // leaves ours owed. GetSetGo is owed without an id, so anyone's settles it.
    std::erase_if(_owed, [&](const Debt& debt) {
        const QString owedTo = textAt(debt.keys, "ExternalID");
        return debt.command == command && (owedTo.isEmpty() || owedTo == player);
    });
    // Dealt in, the player may not leave until play starts.
    if (command == "Ready" && screen())
        owe("GetSetGo", {});
}

void FaultJourney::owe(const QString& command, const room::TypedObject& keys)
{
    // At most one debt is kept for each command, and the latest one counts.
    std::erase_if(_owed, [&](const Debt& debt) { return debt.command == command; });
    _owed.push_back({command, keys, screen()});
}

bool FaultJourney::sendWhatIsOwed()
{
    // What the server has sent by now may settle a debt.
    settle();
    bool hasSent = false;
    // Taking the whole list means that no debt is paid twice, and that those of other tables are
    // dropped.
    for (const Debt& debt : std::exchange(_owed, {})) {
        // The first check matters when the table is gone and no other is shown: both sides would
        // be null, and thus equal.
        if (debt.table && debt.table == screen()) {
            trace(debt.command + " (owed) " + room::TypedValue(debt.keys).toString());
            const room::TypedObject message{
                {"op", room::operation::EXTENSION}, {"command", debt.command}, {"parameters", debt.keys}};
            relay.sendToClient(room::frame::encode(message));
            count("owed responses sent");
            hasSent = true;
        }
    }
    if (hasSent)
        settle();
    return hasSent;
}

void FaultJourney::findWayOut()
{
    sendWhatIsOwed();
    // Leaving can leave the server owing an answer too. Once the search has run its course, it has had its time.
    if (lookForWayOut() || (sendWhatIsOwed() && lookForWayOut()))
        return;
    StageTest::saveScreen("dead-end");
    throw Error("There is no way out of: " + visibleTexts().join(" | ").left(1000));
}

bool FaultJourney::lookForWayOut()
{
    constexpr int MOST_STEPS = 300;
    // Most popups close at once. One that fades out needs the clock.
    constexpr int HASTY_STEPS = 20;
    constexpr Milliseconds PAUSE = 500;
    // What was earned at a table is told a second after leaving it.
    constexpr Milliseconds LATEST_POPUP = 1500;
    const auto isLobbyFree = [this] {
        return isInLobby() && PopupController::getInstance()->activePopups().empty() &&
               reachablePoint(findShown("btnPlay"));
    };

    // A card may still be held, and no tap would work as meant before it is let go.
    release({0, 0});
    for (int step = 0; step < MOST_STEPS; ++step) {
        if (showsNotice())
            return true;
        const bool wasFree = isLobbyFree();
        // A free lobby has to be free again after the wait, since a late popup could still cover
        // it. If one does, the search goes on.
        if (wasFree)
            advance(LATEST_POPUP);
        else if (!tapAWayOut() || step >= HASTY_STEPS)
            advance(PAUSE);
        if (wasFree && isLobbyFree())
            return true;
    }
    return false;
}

void FaultJourney::lookAroundTheLobby()
{
    for (const char* button : {"btnGift", "buyChips_btn", "playerInfo", "Freechip_btn", "btnInbox"}) {
        if (tryTap(button))
            findWayOut();
    }
}

void FaultJourney::abandon()
{
    resetStatics();
    quit();
    // Comes last, so that errors logged while quitting are taken as well.
    acceptErrors();
}

void FaultJourney::refill()
{
    constexpr int CHIPS = 10'000;
    server.editPlayer(GUEST_ID, [](auto& player) { player.chips = CHIPS; });
    // Without a session there is no client to tell, and only the server's record changes.
    if (server.rooms().session(GUEST_ID))
        server.push("PlayerPindroGold", {{"PindroGold", 0}, {"Chips", CHIPS}}, GUEST_ID);
    settle();
}

void FaultJourney::expectAGameWorks()
{
    // Clears away what earlier faults have logged, so that the check at the end sees only the
    // errors of this game.
    acceptErrors();
    sitDownToPlay({.seatedBots = 1, .bots = BotStyle::NeverWins, .deals = {losingDeal()}});
    playTurn();
    EXPECT_FALSE(controller()->isMyTurn());
    // The turn must leave the player with the cards that were dealt, in whatever order.
    EXPECT_THAT(handCards(), testing::UnorderedElementsAreArray(QString(LOSING_HAND).split(' ')));
    quitTable();
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

void FaultJourney::acceptErrors()
{
    const QStringList errors = takeErrors();
    // Counted even when there are none, so the report then shows a 0.
    count("errors logged", int(errors.size()));
    for (const QString& line : errors)
        trace("logged " + line);
}

void FaultJourney::trace(const QString& line)
{
    constexpr int LONGEST_LINE = 800;
    // Flushes after each line, so that the last ones are not lost in a crash.
    if (qEnvironmentVariableIsSet("KARDELO_FAULT_TRACE"))
        std::cout << line.left(LONGEST_LINE).toStdString() << std::endl;
}

} // namespace kardelo
