#pragma once

#include "faults/monkey/SlowLink.h"
#include "journeys/table/TableJourney.h"
#include "support/ScriptedPlayer.h"

namespace kardelo {

/// What befalls the player unasked: a buddy and a stranger who invite, answer and give, tables of every kind, and news.
class Surroundings : public Object {
public:
    Surroundings(TableJourney& journey, SlowLink& link, QString playerId, unsigned seed);

    /// Makes one thing happen, and names it.
    QString stir();
    /// Lets the two answer their invitations, and follow when they are called to a table.
    void react();

private:
    struct Person {
        ScriptedPlayer device;
        int invitationsAnswered = 0;
        int callsFollowed = 0;
    };

    void arrangeTable(const QString& command, const TypedObject& parameters);
    void react(Person& person);
    void inviteToGame();
    void inviteToSeat();
    void askToBeBuddies();
    void joinPlayer();
    void leaveTable();
    void sendGift();
    void chat();
    void changeFortune();
    void reward();
    void announce();
    ScriptedPlayer& anybody() { return (_chance.percent(50) ? _buddy : _stranger).device; }
    bool isAtTable(const ScriptedPlayer& person) const { return bool(_server.session(person.id()).room()); }

    TestServer& _server;
    QString _playerId;
    Chance _chance;
    Person _buddy;
    Person _stranger;
};

} // namespace kardelo
