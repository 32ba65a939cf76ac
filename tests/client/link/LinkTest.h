#pragma once

#include "client/link/EventText.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/SNManager.h"
#include "client/rummy/externals/sfs/SmartFoxClient.h"
#include "support/ScriptedPlayer.h"

namespace kardelo {

/// An account manager that only takes notes.
class RecordingAccount : public SNManager {
public:
    void Initialize() override;
    void sendRequest(const RummyRequest& request) override;

    int initializeCount = 0;
    QStringList requests;
};

/// The hub of the player Asha, whose id is "asha", with the local server at the other end of a real socket.
class LinkTest : public RuntimeTest {
protected:
    LinkTest();

    static Ref<Communicator> hub() { return Communicator::getInstance(); }
    static Ref<SmartFoxClient> client() { return hub()->smartFoxClientObj(); }
    static GameData& data() { return GameData::get(); }
    static void setStartUpValue(const QString& key, const QString& value);

    void send(const RummyRequest& request);
    /// Has the server send a response.
    void push(const QString& command, const TypedObject& keys = {});

    /// Connects and logs in.
    void logIn();
    /// Goes through the whole start-up as a known player, and forgets what was said on the way.
    void startUp();
    /// Makes a room that stays when it is empty.
    Ref<server::ServerRoom> createRoom(const QString& name, const TypedObject& variables = {});
    /// Joins it as a watcher, and forgets the events of that.
    Ref<room::Room> enterRoom(const QString& name);
    Ref<room::Room> listedRoom(const QString& name) const;

    /// What the hub has raised, or what the server has received, since the last call.
    QStringList takeEvents() { return std::exchange(_events, {}); }
    QStringList takeRequests();

    /// The latest event of a class that the hub has raised.
    template<class E>
    Ref<E> latest() const
    {
        for (const Ref<Event>& event : _kept | std::views::reverse) {
            if (const Ref<E> wanted = event.as<E>())
                return wanted;
        }
        return {};
    }

    TestServer server;
    Ref<RecordingAccount> account = make<RecordingAccount>();

private:
    void record(const Event& event);

    QStringList _events;
    std::vector<Ref<Event>> _kept;
};

} // namespace kardelo
