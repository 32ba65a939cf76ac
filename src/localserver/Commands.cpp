/*
 * Routes a request to the handler registered for its command; an unknown command is logged and
 * gets no answer.
 */
#include "localserver/Commands.h"

#include "runtime/core/Log.h"

namespace kardelo::server {

Commands::Handler Commands::on(const QString& command, Handler handler)
{
    // A command that is new gets an empty entry first, so its first registration returns an empty
    // handler.
    return std::exchange(_handlers[command], std::move(handler));
}

void Commands::dispatch(const Request& request) const
{
    _observer(request);
    const auto handler = _handlers.find(request.command);
    if (handler == _handlers.end())
        return Log::info("Unknown command " + request.command);
    try {
        handler->second(request);
    } catch (const Error& error) {
        Log::info(QString("Refused %1 from %2: %3").arg(request.command, request.playerId(), error.message()));
        request.answer("Error");
    }
}

} // namespace kardelo::server
