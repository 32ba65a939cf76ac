/*
 * Runs the local server inside a test, which can watch its requests and change its answers. An
 * observer set up in the constructor notes requests in `_received`, which received(), last() and
 * receivedCommands() read. intercept() swaps the handler of a command and keeps the one it first
 * replaced in `_originals`; answerWith(), ignore() and delay() build on it, and restore() puts the
 * kept handler back.
 */
#include "support/TestServer.h"

#include "localserver/players/PlayerService.h"
#include "support/RuntimeTest.h"

namespace kardelo {

using server::Request;

namespace {

TestServer::Options withContent(TestServer::Options options)
{
    // The base class takes the options in its constructor, so the default folder has to be filled
    // in before that runs.
    if (options.contentFolder.isEmpty())
        options.contentFolder = RuntimeTest::sourcePath("content");
    return options;
}

} // namespace

TestServer::TestServer(Options options) : LocalServer(withContent(std::move(options)))
{
    commands().observe(
        {static_cast<Object*>(this), [this](const Request& request) {
             _received.push_back({request.playerId(), request.command, request.parameters, request.room});
         }});
}

room::ServerAddress TestServer::address() const
{
    return {"127.0.0.1", roomPort(), server::RoomService::ZONE};
}

server::Session& TestServer::session(const QString& id) const
{
    for (const auto& session : rooms().sessions()) {
        // An empty id matches the first session, which is handy while only one player is logged
        // in.
        if (id.isEmpty() || session->name() == id)
            return *session;
    }
    throw Error("No such player is logged in: " + id);
}

void TestServer::push(const QString& command, const TypedObject& parameters, const QString& id) const
{
    session(id).send(command, parameters);
}

std::vector<TestServer::Received> TestServer::received(const QString& command) const
{
    // This is a copy and stays good while more requests arrive. last() instead returns a reference
    // into `_received`, which the next request may invalidate.
    auto matching = _received;
    std::erase_if(matching, [&](const Received& request) { return request.command != command; });
    return matching;
}

const TestServer::Received& TestServer::last(const QString& command) const
{
    const auto found = std::ranges::find(_received.rbegin(), _received.rend(), command, &Received::command);
    if (found == _received.rend())
        throw Error("The server has received no " + command + ", only: " + receivedCommands().join(' '));
    return *found;
}

QStringList TestServer::receivedCommands() const
{
    QStringList names;
    for (const Received& request : _received)
        names.append(request.command);
    return names;
}

void TestServer::intercept(const QString& command, std::function<void(const Request&)> handler)
{
    // The new handler is installed on every call, as arguments are evaluated first, but
    // try_emplace stores the replaced one only if the command has no entry yet. After ignore() and
    // then answerWith() for one command, the entry still holds the handler from before ignore().
    _originals.try_emplace(command, commands().on(command, {static_cast<Object*>(this), std::move(handler)}));
}

void TestServer::answerWith(const QString& command, const QString& response, const TypedObject& parameters)
{
    intercept(command, [=](const Request& request) { request.answer(response, parameters); });
}

void TestServer::ignore(const QString& command)
{
    intercept(command, [](const Request&) {});
}

void TestServer::delay(const QString& command, Milliseconds time)
{
    intercept(command, [this, time](const Request& request) {
        // The kept handler is looked up when a request comes, because intercept() stores it only
        // after this lambda is made. Handler and request are copied, so a restore() during the
        // delay does not take them away.
        callLater(time, {static_cast<Object*>(this),
                         [original = _originals[request.command], request] { original(request); }});
    });
}

void TestServer::restore(const QString& command)
{
    // Taking the entry out lets a later intercept() keep the handler afresh. For a command that
    // was not intercepted, nothing happens.
    if (const auto original = _originals.extract(command))
        commands().on(command, original.mapped());
}

server::PlayerRecord TestServer::editPlayer(const QString& id, const std::function<void(server::PlayerRecord&)>& change)
{
    // An unknown id gets a new record that counts as having visited today. Without a `change`, the
    // call just makes sure that the record exists.
    server::PlayerRecord record = players().find(id).value_or(
        server::PlayerRecord{.id = id, .name = id, .lastVisitDay = server::PlayerService::today(), .daysInARow = 1});
    if (change)
        change(record);
    return players().save(record);
}

} // namespace kardelo
