#pragma once

#include "localserver/LocalServer.h"
#include "localserver/tables/TableService.h"
#include "runtime/room/RoomClient.h"

namespace kardelo {

using room::TypedArray;
using room::TypedObject;

/// The real local server inside a test, on free ports, with the handles that tests need. Keep it as a fixture's member.
class TestServer : public server::LocalServer, private Object {
public:
    /// An extension request as it arrived.
    struct Received {
        QString player;
        QString command;
        TypedObject parameters;
        /// Empty for the zone.
        QString room;
    };

    TestServer() : TestServer(Options()) {}
    /// Without a content folder it serves that of the checkout.
    explicit TestServer(Options options);

    room::ServerAddress address() const;

    /// The session of a player; without an id, of the one who connected first. Throws when there is none.
    server::Session& session(const QString& id = {}) const;
    /// Sends any extension response, to the player that `session` finds.
    void push(const QString& command, const TypedObject& parameters = {}, const QString& id = {}) const;

    const std::vector<Received>& received() const { return _received; }
    std::vector<Received> received(const QString& command) const;
    /// Throws when that command has not come.
    const Received& last(const QString& command) const;
    int count(const QString& command) const { return int(received(command).size()); }
    QStringList receivedCommands() const;
    void forgetReceived() { _received.clear(); }

    /// From now on `handler` serves the command instead of the server.
    void intercept(const QString& command, std::function<void(const server::Request&)> handler);
    void answerWith(const QString& command, const QString& response, const TypedObject& parameters = {});
    void ignore(const QString& command);
    /// The command is served that much later by the clock.
    void delay(const QString& command, Milliseconds time);
    /// Undoes the four above.
    void restore(const QString& command);

    /// Changes a stored player. One who is not there yet is made first, as a player who was last here today.
    server::PlayerRecord editPlayer(const QString& id, const std::function<void(server::PlayerRecord&)>& change = {});
    server::PlayerRecord player(const QString& id) { return players().get(id); }

    server::TableService& tables() const { return service<server::TableService>(); }
    /// Sets up the table that the next "findroom" opens.
    void arrange(server::TablePlan plan) const { tables().arrangeNext(std::move(plan)); }
    /// The table of the player that `session` finds. Throws when there is none.
    server::Table& table(const QString& id = {}) const { return *tables().tableOf(session(id).name()); }

private:
    std::vector<Received> _received;
    std::map<QString, server::Commands::Handler> _originals;
};

} // namespace kardelo
