#include "client/common/controllers/PopupController.h"
#include "client/common/utils/UIUtils.h"
#include "client/link/ResponseCases.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/popups/RedirectToLobbyPopup.h"
#include "faults/FaultJourney.h"
#include "runtime/room/Channel.h"

namespace kardelo {
namespace {

using room::TypedValue;

/// The value with each of its whole numbers in turn set to `extreme`. Cards are left alone, since none gets far so.
std::vector<TypedValue> withExtreme(const TypedValue& value, int extreme)
{
    std::vector<TypedValue> variants;
    if (value.kind() == TypedValue::Kind::Int) {
        variants.push_back(extreme);
    } else if (value.kind() == TypedValue::Kind::Long) {
        variants.push_back(qint64(extreme));
    } else if (value.kind() == TypedValue::Kind::Object && !value.asObject().contains("Suit")) {
        for (const auto& [key, inner] : value.asObject().entries()) {
            for (const TypedValue& variant : withExtreme(inner, extreme))
                variants.push_back(TypedObject(value.asObject()).put(key, variant));
        }
    } else if (value.kind() == TypedValue::Kind::Array && !value.asArray().isEmpty()) {
        for (const TypedValue& variant : withExtreme(*std::prev(value.asArray().end()), extreme))
            variants.push_back(TypedArray{variant});
    }
    return variants;
}

/// The server sends what it should not: responses out of turn, most of them spoilt as well. That each of them is
/// dropped whole when it lacks a key is shown by the tests of the link; here the whole client has to live with them.
class BadResponse : public FaultJourney {
public:
    void push(const QString& command, const TypedObject& keys)
    {
        trace(command + ' ' + TypedValue(keys).toString());
        server.push(command, keys);
        advance(mutator.oneIn(15) ? mutator.below(2000) : 0);
        count(screen() ? "responses at a table" : "responses in the lobby");
        acceptErrors();
    }

    void pushAtRandom(const ResponseCase& one)
    {
        const auto room = server.session().room();
        mutator.setKnownTexts({GUEST_ID, GUEST_ID, room ? room->name() : "", "AddAsBuddy", "Accepted"});
        push(one.command, mutator.oneIn(4) ? one.keys : mutator.spoil(one.keys));
    }

    /// Every command as it should be, with each number at either end of its range, and spoilt at random.
    void pushEverything(const std::function<void()>& prepare)
    {
        for (const ResponseCase& one : shuffledCases()) {
            prepare();
            push(one.command, one.keys);
            for (const int extreme : {INT32_MAX, INT32_MIN}) {
                for (const TypedValue& variant : withExtreme(one.keys, extreme)) {
                    push(one.command, variant.asObject());
                    PopupController::getInstance()->closeAllPopups();
                }
            }
            pushAtRandom(one);
        }
    }

    std::vector<ResponseCase> shuffledCases()
    {
        std::vector<ResponseCase> cases = responseCases();
        mutator.shuffle(cases);
        return cases;
    }

    /// From the first frame that carries `command` on, the server's frames wait until `releaseHeld`, in their order.
    void holdBackFrom(const char* command)
    {
        relay.toClient = [this, command](const QByteArray& frame) -> std::optional<QByteArray> {
            if (_held.empty() && !frame.contains(command))
                return frame;
            _held.push_back(frame);
            return std::nullopt;
        };
    }

    void releaseHeld()
    {
        relay.toClient = {};
        for (const QByteArray& frame : std::exchange(_held, {}))
            relay.sendToClient(frame);
        settle();
    }

    void returnToLobby()
    {
        paint();
        // The hand may be of any size by now.
        if (screen())
            tap(centerOf(mutator.oneIn(2) ? table()->btnSetSort : table()->btnSeqSort));
        findWayOut();
        if (showsNotice())
            throw Error("A bad response is no reason to end the link");
        refill();
    }

private:
    QByteArrayList _held;
};

TEST_F(BadResponse, NoneHarmsTheLobby)
{
    startToLobby();
    for (int round = 0; round < Mutator::rounds(); ++round) {
        pushEverything([] {});
        returnToLobby();
        lookAroundTheLobby();
    }
    expectAGameWorks();
}

TEST_F(BadResponse, NoneHarmsATable)
{
    startToLobby();
    for (int round = 0; round < Mutator::rounds(); ++round) {
        pushEverything([this] {
            if (screen())
                return;
            returnToLobby();
            sitDownToPlay({.size = 5, .seatedBots = 4, .bots = BotStyle::NeverWins}, POOL_101);
        });
        returnToLobby();
    }
    expectAGameWorks();
}

TEST_F(BadResponse, AnAnswerThatIsLateIsAwaitedUntilItComesOrTheLinkIsLost)
{
    // Long enough to outlast any patience of the client's own, and short of the silence after which a link is given up.
    constexpr Milliseconds LATENESS = 25'000;
    constexpr Milliseconds LONGEST_SILENCE = (room::Channel::MAX_QUIET_BEATS + 1) * room::Channel::HEARTBEAT_INTERVAL;
    const auto askToQuit = [this] {
        tap(screen()->back2Lobby());
        awaitMessage(GeneralPopup::CONFIRM_LEAVE);
    };

    startToLobby();
    server.answerWith("findroom", "RoomCreated", {{"RoomID", 7}});
    tapNamed("btnPlay");
    await("the finder", [] { return bool(findShown("playnow_btn")); });
    tapNamed("playnow_btn");
    confirm(GeneralPopup::NOTICE);
    server.restore("findroom");

    // Until the start of play comes, the player cannot leave.
    holdBackFrom("GetSetGo");
    enterTable({.seatedBots = 1, .deals = {losingDeal()}});
    await("the deal", [] { return !handCards().isEmpty(); });
    advance(LATENESS);
    EXPECT_FALSE(screen()->back2Lobby()->mouseEnabled());
    releaseHeld();
    EXPECT_TRUE(screen()->back2Lobby()->mouseEnabled());

    // Until the answer to the quit comes, the notice stays.
    holdBackFrom("PlayerQuit");
    askToQuit();
    tapNamed("ok_btn");
    advance(LATENESS);
    EXPECT_TRUE(findShown<RedirectToLobbyPopup>());
    EXPECT_FALSE(isInLobby());
    releaseHeld();
    EXPECT_TRUE(isInLobby());
    EXPECT_FALSE(findShown<RedirectToLobbyPopup>());
    EXPECT_FALSE(server.session().room());
    expectAGameWorks();

    // A server that says nothing more after the quit is noticed by the heartbeat.
    sitDownToPlay({.seatedBots = 1, .deals = {losingDeal()}});
    askToQuit();
    relay.fallSilent();
    tapNamed("ok_btn");
    advance(LATENESS);
    EXPECT_TRUE(findShown<RedirectToLobbyPopup>());
    advance(LONGEST_SILENCE - LATENESS);
    EXPECT_TRUE(showsNotice());
}

TEST_F(BadResponse, TheWayOutIsSoughtOnceTheServerHasSentWhatItOwes)
{
    const ResponseCase& ready = *std::ranges::find(responseCases(), "Ready", &ResponseCase::command);
    // The other seat of the two begins.
    const TypedObject deal = TypedObject(ready.keys).put("WhoseTurn", 1);
    struct Stuck {
        const char* name;
        std::function<void()> stick;
        bool hasWayOut;
    };
    const Stuck cases[] = {
        // A deal greys Quit until the start of play, which the server then owes.
        {"a deal out of turn", [&] { push(ready.command, deal); }, true},
        // After a confirmed quit, the notice stays until the answer comes.
        {"a quit whose answer is lost",
         [this] {
             relay.toClient = [](const QByteArray& frame) {
                 return frame.contains("PlayerQuit") ? std::nullopt : std::optional(frame);
             };
             tap(screen()->back2Lobby());
             confirm(GeneralPopup::CONFIRM_LEAVE);
             settle();
             relay.toClient = {};
         },
         true},
        // Nothing that the server sent keeps this one grey, so nothing that it sends may bring it back.
        {"Quit greyed for no reason", [] { UIUtils::enableDisplay(screen()->back2Lobby(), false); }, false},
    };

    startToLobby();
    for (const Stuck& one : cases) {
        SCOPED_TRACE(one.name);
        // Watching an empty table, where nothing else happens that could end the visit.
        enterTable({.size = 2, .kind = RoomKind::PickSeat});
        one.stick();
        if (one.hasWayOut) {
            findWayOut();
            EXPECT_TRUE(isInLobby());
        } else {
            EXPECT_THAT([this] { findWayOut(); },
                        testing::ThrowsMessage<Error>(testing::HasSubstr("There is no way out")));
        }
    }
}

TEST_F(BadResponse, ABurstAtAnyStageLeavesAWayBackToAGameThatWorks)
{
    constexpr int BURST = 25;
    constexpr int SITUATIONS_PER_ROUND = 4;
    startToLobby();
    for (int round = 0; round < Mutator::rounds(); ++round) {
        std::vector<Situation> situations = Situation::all();
        mutator.shuffle(situations);
        for (const Situation& situation : situations | std::views::take(SITUATIONS_PER_ROUND)) {
            SCOPED_TRACE(situation.name);
            trace(situation.name);
            situation.reach(*this);
            const std::vector<ResponseCase> cases = shuffledCases();
            for (const ResponseCase& one : cases | std::views::take(BURST))
                pushAtRandom(one);
            returnToLobby();
        }
    }
    expectAGameWorks();
}

} // namespace
} // namespace kardelo
