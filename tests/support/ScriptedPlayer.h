#pragma once

#include "support/RuntimeTest.h"
#include "support/TestServer.h"

namespace kardelo {

/// Another device on the server: a bare connection that a test steers, and that remembers all it hears.
///
/// Whatever it does has settled by the time the call returns.
class ScriptedPlayer : public Object {
public:
    struct Response {
        QString command;
        TypedObject parameters;
    };

    /// Connects, logs in, and asks for the buddy list and the player's data, as a client does when it starts.
    ScriptedPlayer(RuntimeTest& test, const TestServer& server, const QString& id, const QString& name = {});

    const QString& id() const { return _id; }
    room::RoomClient& client() { return _client; }
    /// The last joined room.
    Ref<room::Room> room() const { return _client.lastJoinedRoom(); }

    /// Sends an extension request to the last joined room.
    void send(const QString& command, const TypedObject& parameters = {});
    void joinRoom(const QString& name, bool asSpectator = true, const QString& password = {});
    void leaveRoom();
    void say(const QString& text);
    void disconnect();
    /// Answers the latest invitation.
    void reply(room::InvitationReply reply, const TypedObject& parameters = {});

    /// Asks for a table, joins it and announces itself. A room where seats are picked still needs `takeSeat`.
    void findTable(int stake = 250, int length = 0);
    /// Joins a table's room and announces itself there.
    void enterTable(const QString& name, int invitedSeat = -1);
    void takeSeat(int seat) { send("gm.seataken", {{"seatid", seat}}); }
    void draw(int pile = server::Round::FROM_CLOSED_DECK) { send("gm.cardpicked", {{"pickedfrom", pile}}); }
    /// Cards are named as in "AH 10S QD", and groups are parted by "|".
    void discard(const QString& card);
    /// Without a last discard, it submits the hand after another player's show.
    void declare(const QString& groups, const QString& lastDiscard = {});

    const std::vector<Response>& responses() const { return _responses; }
    /// Throws when that response has not come.
    const TypedObject& last(const QString& command) const;
    int count(const QString& command) const;
    /// Moves the clock until one more of that response has come, and gives it. Throws after `limit`.
    TypedObject await(const QString& command, Milliseconds limit = 60'000);
    /// The names of the responses since the last call.
    QStringList takeCommands();

    /// The library's other events of one type, oldest first.
    template<class E>
    std::vector<Ref<E>> events(const QString& type) const
    {
        std::vector<Ref<E>> matching;
        for (const Ref<Event>& event : _events) {
            if (event->type() == type)
                matching.push_back(event.cast<E>());
        }
        return matching;
    }
    int eventCount(const QString& type) const { return int(events<Event>(type).size()); }

private:
    void onResponse(const room::ExtensionEvent& event);

    RuntimeTest& _test;
    QString _id;
    room::RoomClient _client;
    std::vector<Response> _responses;
    std::size_t _taken = 0;
    std::vector<Ref<Event>> _events;
};

} // namespace kardelo
