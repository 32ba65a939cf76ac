#pragma once

#include "faults/monkey/Controls.h"
#include "faults/monkey/Referee.h"
#include "faults/monkey/Surroundings.h"

namespace kardelo {

/// A player who taps and drags at random, with just enough sense to get through a game. The seed decides everything.
///
/// Whatever goes wrong is thrown. Monkey.cpp has the random acts, MonkeyAtTable.cpp the sensible moves.
class Monkey {
public:
    /// The client must be in the lobby.
    Monkey(TableJourney& journey, Referee& referee, Surroundings& surroundings, unsigned seed);

    /// One act, a pause, and an inspection.
    void step();
    /// Taps its way out of whatever is open, to the bare lobby. Failing that, the player is in a dead end.
    void goHome();

    int stepCount() const { return _stepCount; }
    int touchedControlCount() const { return _controls.touchedCount(); }

private:
    void act();
    void tapControl();
    void tapTwice();
    void tapAnywhere();
    void tapWithTwoFingers();
    void dragControl();
    void type();
    void dawdle();
    void stir();
    QPointF anywhere();
    /// Lets time pass while the finger is down, so that news arrives in the middle of the drag.
    void drag(QPointF from, QPointF to);
    void pause(Milliseconds time);
    void watchForDeadEnd();
    static bool isHome();
    static bool isPopupOpen();
    void note(const QString& act);

    /// Does what a player would do now, if there is any such thing.
    bool playSensibly();
    bool takeSeat();
    bool finishTurn();
    /// Draws and discards when the server has ended the turn, but the client has yet to hear of it.
    void moveTooLate();
    bool tapIfReachable(const Ref<DisplayObject>& object);
    bool throwCard(const Ref<DisplayObject>& target);

    TableJourney& _journey;
    Referee& _referee;
    Surroundings& _surroundings;
    Chance _chance;
    Controls _controls{_chance};
    int _stepCount = 0;
    int _stepsAwayFromHome = 0;
    int _stepsInSilence = 0;
};

} // namespace kardelo
