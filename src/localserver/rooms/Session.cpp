/*
 * Carries what the server has to say to one client, and keeps the variables of its user. The
 * sending methods all end in `post`, which drops the message when there is no channel, so callers
 * need not check the link first.
 */
#include "localserver/rooms/Session.h"

#include "runtime/room/Operations.h"

namespace kardelo::server {

void Session::send(const QString& command, const TypedObject& parameters) const
{
    post(room::operation::EXTENSION, {{"command", command}, {"parameters", parameters}});
}

void Session::sendAdminMessage(const QString& text) const
{
    post(room::operation::ADMIN_MESSAGE, {{"text", text}});
}

void Session::post(const QString& operation, const TypedObject& message) const
{
    if (_channel)
        _channel->send(operation, message);
}

void Session::refuse(const QString& operation, const QString& reason) const
{
    post(room::operation::REFUSAL, {{"request", operation}, {"reason", reason}});
}

void Session::setVariable(const QString& name, const TypedValue& value)
{
    // The value is stored first because `describe` sends the whole set of variables, the new one
    // included.
    _variables.put(name, value);
    post(room::operation::USER_UPDATE, {{"user", describe()}});
}

TypedObject Session::describe() const
{
    return {{"name", _name}, {"spectator", _isSpectator}, {"variables", _variables}};
}

} // namespace kardelo::server
