#include "client/common/controllers/PopupController.h"
#include "client/link/ResponseCases.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "faults/FaultJourney.h"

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

TEST_F(BadResponse, AnAnswerThatIsDroppedDoesNotBlockTheScreenForGood)
{
    startToLobby();
    server.answerWith("findroom", "RoomCreated", {{"RoomID", 7}});
    tapNamed("btnPlay");
    await("the finder", [] { return bool(findShown("playnow_btn")); });
    tapNamed("playnow_btn");
    confirm(GeneralPopup::NOTICE);
    server.restore("findroom");

    // Neither the end of the deal nor the leave is ever confirmed.
    relay.toClient = [](const QByteArray& frame) {
        return frame.contains("GetSetGo") || frame.contains("PlayerQuit") ? std::nullopt : std::optional(frame);
    };
    sitDownToPlay({.seatedBots = 1, .deals = {losingDeal()}});
    quitTable();
    EXPECT_FALSE(server.session().room());
    relay.toClient = {};
    expectAGameWorks();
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
