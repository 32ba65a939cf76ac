#pragma once

#include "localserver/Commands.h"
#include "localserver/Database.h"
#include "localserver/players/PlayerStore.h"
#include "localserver/rooms/RoomService.h"

namespace kardelo::server {

class WebServices;

/// The stand-in for the whole back end, on loopback. It keeps no static state, so it can share a process with a client.
class LocalServer {
public:
    struct Options {
        /// A port of 0 takes any that is free.
        int webPort = 0;
        int roomPort = 0;
        QString database = Database::IN_MEMORY;
        QString contentFolder;
        /// Decides the tables and the shuffles.
        quint32 seed = 1;
        QString language = "hn";
    };

    /// Listens at once. Throws when a port or the database cannot be had.
    explicit LocalServer(Options options);
    LocalServer(const LocalServer&) = delete;
    ~LocalServer();

    /// Closes the room port and every link to it. The web services run on.
    void stop();

    const Options& options() const { return _options; }
    int roomPort() const { return rooms().port(); }

    Commands& commands() { return _commands; }
    Database& database() { return _database; }
    PlayerStore& players() { return _players; }
    WebServices& web() const { return *_web; }
    RoomService& rooms() const { return service<RoomService>(); }

    template<class T>
    T& service() const
    {
        for (const auto& candidate : _services) {
            if (T* found = dynamic_cast<T*>(candidate.get()))
                return *found;
        }
        throw Error("The server has no " + nameOfType(typeid(T)));
    }
    const std::vector<std::unique_ptr<Service>>& services() const { return _services; }

private:
    template<class T>
    void add()
    {
        auto service = std::make_unique<T>(*this);
        _services.push_back(std::move(service));
    }

    Options _options;
    Commands _commands;
    Database _database;
    PlayerStore _players;
    std::vector<std::unique_ptr<Service>> _services;
    std::unique_ptr<WebServices> _web;
};

} // namespace kardelo::server
