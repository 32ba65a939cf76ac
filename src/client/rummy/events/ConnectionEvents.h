#pragma once

#include "client/rummy/events/RummyEvent.h"

namespace kardelo {

class Player;
namespace room {
struct User;
}

/// The game server could not be reached.
class ConnectionFailedEvent : public Notification<ConnectionFailedEvent> {
public:
    explicit ConnectionFailedEvent(QString errorMessage)
        : Cloneable(SFS_CONNECTION_FAILED), _errorMessage(std::move(errorMessage))
    {
    }

    const QString& ErrorMessage() const { return _errorMessage; }

private:
    QString _errorMessage;
};

/// The link to the game server has ended.
class ConnectionLostEvent : public Notification<ConnectionLostEvent> {
public:
    explicit ConnectionLostEvent(const QString& reason);

    /// Empty when the client closed the link itself.
    const QString& Message() const { return _message; }

private:
    QString _message;
};

/// The login to the game server is complete, buddy list included.
class LoginSuccessfulEvent : public Notification<LoginSuccessfulEvent> {
public:
    explicit LoginSuccessfulEvent(Ref<room::User> loggedInUser)
        : Cloneable(LOGIN_SUCCESSFUL), _loggedInUser(std::move(loggedInUser))
    {
    }

    const Ref<room::User>& LoggedInUser() const { return _loggedInUser; }

private:
    Ref<room::User> _loggedInUser;
};

/// The social network has started.
class FBInitCompleteEvent : public Notification<FBInitCompleteEvent> {
public:
    explicit FBInitCompleteEvent(bool fbInitSuccessful)
        : Cloneable(FB_INIT_COMPLETE), _fbInitSuccessful(fbInitSuccessful)
    {
    }

    bool FBInitSuccessful() const { return _fbInitSuccessful; }

private:
    bool _fbInitSuccessful;
};

/// The signed-in player, rebuilt from the server's data.
class PlayerInfoReceivedEvent : public Notification<PlayerInfoReceivedEvent> {
public:
    explicit PlayerInfoReceivedEvent(Ref<Player> playerInformation)
        : Cloneable(PLAYER_INFO_RECEIVED), _playerInformation(std::move(playerInformation))
    {
    }

    const Ref<Player>& PlayerInformation() const { return _playerInformation; }

private:
    Ref<Player> _playerInformation;
};

/// The name of one of the social network's users.
class UserNameObtainedEvent : public Notification<UserNameObtainedEvent> {
public:
    UserNameObtainedEvent(QString facebookID, QString facebookName)
        : Cloneable(USERNAME_OBTAINED), _facebookID(std::move(facebookID)), _facebookName(std::move(facebookName))
    {
    }

    const QString& FacebookID() const { return _facebookID; }
    const QString& FacebookName() const { return _facebookName; }

private:
    QString _facebookID;
    QString _facebookName;
};

/// A message from the server or its operators.
class AdminMessageReceived : public Notification<AdminMessageReceived> {
public:
    AdminMessageReceived(QString messageReceived, QString title)
        : Cloneable(ADMIN_MESSAGE_RECEIVED), _messageReceived(std::move(messageReceived)), _title(std::move(title))
    {
    }

    const QString& MessageReceived() const { return _messageReceived; }
    const QString& Title() const { return _title; }

private:
    QString _messageReceived;
    QString _title;
};

} // namespace kardelo
