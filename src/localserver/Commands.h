#pragma once

#include "localserver/rooms/Session.h"

#include <map>

namespace kardelo::server {

/// An extension request of a client that is logged in.
struct Request {
    Ref<Session> session;
    QString command;
    TypedObject parameters;
    /// The name of the room that it was addressed to, which may be gone; empty for the zone.
    QString room;

    const QString& playerId() const { return session->name(); }
    void answer(const QString& response, const TypedObject& values = {}) const { session->send(response, values); }
};

/// The extension commands that the server knows. A command is served whichever room it addresses.
class Commands {
public:
    using Handler = Callback<const Request&>;

    /// Gives the handler that it replaces. A handler refuses a request by throwing, and the client is told "Error".
    Handler on(const QString& command, Handler handler);
    /// The observer sees every request before its handler does.
    void observe(Handler observer) { _observer = std::move(observer); }

    void dispatch(const Request& request) const;

private:
    std::map<QString, Handler> _handlers;
    Handler _observer;
};

} // namespace kardelo::server
