/*
 * Plays the client by random taps, drags, typing and waiting, one act to a step. After each act
 * the referee compares both sides, the surroundings react, and game time passes while popups are
 * being noted. Two counters carried from step to step watch for a table that has gone quiet, which
 * ends the run with an error, and for a player long away from the bare lobby, who is then steered
 * back. The choices here and in the search for controls share one seeded source, so adding or
 * removing a draw changes what a seed plays.
 */
#include "faults/monkey/Monkey.h"

#include "client/common/controllers/PopupController.h"
#include "runtime/device/Dialog.h"
#include "runtime/display/StageInput.h"

#include <QRegularExpression>

namespace kardelo {

namespace {

constexpr int STEPS_BETWEEN_PAINTINGS = 40;

constexpr int LONGEST_OUTING = 300;
constexpr int LONGEST_WAY_HOME = 150;
/// A table is dead when no turn has ended for both so long and so many steps. The demo waits for the player.
constexpr Milliseconds LONGEST_SILENCE = 120'000;
constexpr int MOST_STEPS_IN_SILENCE = 150;

// Only the part after the slash counts, so a popup's own name never makes its controls look like
// exits. "SettingsPopup/btnClose" matches, while the lookahead keeps "closedDeck" from passing for
// a close button.
bool leadsOut(const QString& control)
{
    static const QRegularExpression EXITS("[cC]lose(?!dDeck)|cancel|Quit|ok_btn|overlay|Lobby");
    return control.section('/', 1).contains(EXITS);
}

} // namespace

Monkey::Monkey(TableJourney& journey, Referee& referee, Surroundings& surroundings, unsigned seed)
    : _journey(journey), _referee(referee), _surroundings(surroundings), _chance(seed)
{
}

void Monkey::step()
{
    // Counted first, so that the notes of this act carry its number.
    ++_stepCount;
    act();
    _referee.inspect();
    _surroundings.react();

    // The lobby has nothing to wait for; at a table the others take their time.
    const bool isPatient = TableJourney::screen() && _chance.percent(40);
    pause(_chance.below(isPatient ? 2500 : 300));
    if (_stepCount % STEPS_BETWEEN_PAINTINGS == 0)
        _journey.pixelAt({0, 0});
    watchForDeadEnd();
}

void Monkey::act()
{
    // A sensible move that finds nothing to do falls through to a random act.
    if (TableJourney::screen() && !isPopupOpen() && _chance.percent(55) && playSensibly())
        return;

    struct Act {
        int share;
        void (Monkey::*perform)();
    };
    // The shares must add up to 1000, the range of the draw below. With less, a high draw would
    // find no act, and the end of the table would be dereferenced. A draw of 700 leaves 100, then
    // 20, then -60, and so taps anywhere.
    static constexpr Act ACTS[] = {
        {600, &Monkey::tapControl},
        {80, &Monkey::tapTwice},
        {80, &Monkey::tapAnywhere},
        {140, &Monkey::dragControl},
        {30, &Monkey::tapWithTwoFingers},
        {20, &Monkey::type},
        {45, &Monkey::stir},
        {5, &Monkey::dawdle},
    };
    int left = _chance.below(1000);
    (this->*std::ranges::find_if(ACTS, [&](const Act& each) { return (left -= each.share) < 0; })->perform)();
}

void Monkey::tapControl()
{
    if (const auto target = _controls.choose()) {
        note("taps " + target->name);
        _journey.tap(target->point);
    }
    if (_journey.stage()->input().editedField())
        type();
}

void Monkey::tapTwice()
{
    if (const auto target = _controls.choose()) {
        note("taps twice " + target->name);
        _journey.tap(target->point);
        // Time passes here, so the second tap may meet something that the first has opened; the
        // point is not looked up again.
        pause(_chance.below(200));
        _journey.tap(target->point);
    }
}

void Monkey::tapAnywhere()
{
    const QPointF point = anywhere();
    note("taps at random " + _journey.stage()->targetAt(point)->path());
    _journey.tap(point);
}

void Monkey::tapWithTwoFingers()
{
    if (const auto target = _controls.choose()) {
        note("taps with two fingers " + target->name);
        _journey.twoFingerTap(target->point);
    }
}

void Monkey::dragControl()
{
    // Most drags are of cards, if there are any, and half of those end on another card.
    const auto cards = TableJourney::screen() ? TableJourney::handCards() : QStringList();
    // Each call draws afresh, so a drag may start and end on the same card. The hand must not be
    // empty.
    const auto anyCard = [&] { return TableJourney::gripOf(TableJourney::card(cards[_chance.below(cards.size())])); };
    if (!cards.isEmpty() && !isPopupOpen() && _chance.percent(80)) {
        note("drags a card");
        const QPointF from = anyCard();
        drag(from, _chance.percent(50) ? anyCard() : anywhere());
    } else if (const auto target = _controls.choose()) {
        note("drags " + target->name);
        drag(target->point, anywhere());
    }
}

void Monkey::type()
{
    const QString text = _chance.pick<QString>({"hello\n", "नमस्ते", "\n", "<b>%n% %1 &amp;\n", "  "});
    note("types " + text.trimmed());
    _journey.typeText(text);
}

void Monkey::dawdle()
{
    note("dawdles");
    pause(_chance.between(10'000, TableJourney::screen() ? 70'000 : 15'000));
}

void Monkey::stir()
{
    note("meets with " + _surroundings.stir());
    _journey.settle();
}

QPointF Monkey::anywhere()
{
    return _chance.within(_journey.stage()->screenRect());
}

void Monkey::drag(QPointF from, QPointF to)
{
    const int moves = _chance.between(1, 3);
    // Holds are mostly below 100 ms. The other 5% go up to 2 s, or at a table, one time in four,
    // up to 20 s.
    const int longestHold = _chance.percent(95) ? 100 : TableJourney::screen() && _chance.percent(25) ? 20'000 : 2000;
    _journey.press(from);
    for (int move = 1; move <= moves; ++move) {
        // The last move lands exactly on the goal: with two moves from 0 to 100, the stops are 50
        // and 100.
        _journey.moveTo(from + (to - from) * move / moves);
        _journey.advance(_chance.below(longestHold));
    }
    _journey.release(to);
}

void Monkey::pause(Milliseconds time)
{
    // Never true, so the whole time passes. Looking at the popups all along also catches one that
    // opens and closes within the pause.
    const auto watch = [this] {
        _referee.notePopups();
        return false;
    };
    (void)_journey.advanceUntil(watch, time);
    _referee.inspect();
}

void Monkey::watchForDeadEnd()
{
    // Leaving the table or hearing news sets the count back to zero, so both the time and the
    // steps have to run out without a break.
    _stepsInSilence = TableJourney::screen() && _referee.silence() > LONGEST_SILENCE ? _stepsInSilence + 1 : 0;
    if (_stepsInSilence > MOST_STEPS_IN_SILENCE)
        throw Error("The game does not go on");

    _stepsAwayFromHome = isHome() ? 0 : _stepsAwayFromHome + 1;
    // No going home during a silence: leaving the table would reset that count and hide a dead
    // table.
    if (_stepsAwayFromHome > LONGEST_OUTING && _stepsInSilence == 0)
        goHome();
}

void Monkey::goHome()
{
    for (int tries = 0; !isHome(); ++tries) {
        if (tries == LONGEST_WAY_HOME)
            throw Error("There is no way back to the lobby");
        // One try in five takes any control, as does a try that finds no exit, so that the monkey
        // does not keep tapping an exit that leads nowhere.
        auto target = _chance.percent(80) ? _controls.choose(leadsOut) : std::nullopt;
        if (target || (target = _controls.choose())) {
            note("heads home by " + target->name);
            _journey.tap(target->point);
        }
        pause(500);
    }
    _stepsAwayFromHome = 0;
}

bool Monkey::isHome()
{
    return TableJourney::isInLobby() && !isPopupOpen();
}

bool Monkey::isPopupOpen()
{
    const auto isDialog = [](const Ref<DisplayObject>& object) { return bool(object.as<device::Dialog>()); };
    return !PopupController::getInstance()->activePopups().empty() ||
           std::ranges::any_of(StageTest::stage()->childSpan(), isDialog);
}

void Monkey::note(const QString& act)
{
    _referee.note(QString("step %1 %2").arg(_stepCount).arg(act));
}

} // namespace kardelo
