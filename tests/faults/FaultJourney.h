#pragma once

#include "faults/Mutator.h"
#include "faults/Relay.h"
#include "journeys/table/TableJourney.h"

namespace kardelo {

class FaultJourney;

/// A moment of a visit at which a fault can strike, and the way there from the lobby.
struct Situation {
    const char* name;
    void (*reach)(FaultJourney&);

    static std::vector<Situation> all();
};

/// A journey on which things go wrong. Its link to the game server leads through a relay.
class FaultJourney : public TableJourney {
public:
    FaultJourney();
    ~FaultJourney() override;

    /// The loading screen's sign that there is no connection.
    static bool showsSign() { return bool(findShown("noConnectionMc")); }
    /// The notice that the link is lost, with nothing over it.
    bool showsNotice();

    /// Taps the topmost shown object of that name, if a finger can reach it.
    bool tryTap(const QString& name);
    /// Opens and closes the lobby's popups, which show what the server has sent.
    void lookAroundTheLobby();
    /// Closes what is open and leaves any table, as a player would, until the lobby is free or the notice is up.
    /// Throws when there is no way out. Before it judges a table, it sends what the server owes there and has not
    /// sent, or what the relay has lost: after some messages, the client rightly waits for the next one.
    void findWayOut();
    /// Ends the client, whatever it has logged and whichever texts it has missed.
    void abandon();
    /// Gives the player enough chips again, on the server and in the client.
    void refill();
    /// From the lobby, plays a turn at a new table and leaves it. Nothing may be logged on the way.
    void expectAGameWorks();
    /// Painting must survive as well.
    void paint() { pixelAt({0, 0}); }

    /// Adds to a figure of the test's report.
    void count(const std::string& what, int amount = 1) { _figures[what] += amount; }
    /// Prints the line when KARDELO_FAULT_TRACE is set, which shows what led up to a crash.
    static void trace(const QString& line);
    /// Takes the logged errors and counts them.
    void acceptErrors();

    Relay relay{server.roomPort()};
    Mutator mutator;

private:
    bool tryTap(const Ref<DisplayObject>& object);
    bool tapAWayOut();
    bool lookForWayOut();

    void hearClient(const QByteArray& frame);
    void hearServer(const QByteArray& frame);
    void owe(const QString& command, const room::TypedObject& keys);
    /// Tells whether it sent anything.
    bool sendWhatIsOwed();

    /// A response that the server owes the table that was shown, and no other.
    struct Debt {
        QString command;
        room::TypedObject keys;
        WeakRef<GameScreen> table;
    };

    std::vector<Debt> _owed;
    /// As the client logged in.
    QString _playerId;
    std::map<std::string, int> _figures;
};

} // namespace kardelo
