#pragma once

#include "runtime/core/Object.h"
#include "runtime/room/TypedObject.h"

namespace kardelo::server {

using room::TypedArray;
using room::TypedObject;
using room::TypedValue;

class LocalServer;
class ServerRoom;
class Session;

/// One concern of the server. Its constructor registers its commands; the hooks tell it who comes and goes.
class Service : public Object {
public:
    explicit Service(LocalServer& server) : _server(server) {}

    /// The session has left its room by then.
    virtual void loggedOut(Session&) {}
    /// Also when the link was lost, which the session tells.
    virtual void leftRoom(Session&, ServerRoom&) {}
    virtual void roomRemoved(ServerRoom&) {}

protected:
    LocalServer& server() const { return _server; }

private:
    LocalServer& _server;
};

} // namespace kardelo::server
