#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Value.h"

#include <vector>

namespace kardelo::device {

/// One user of the social network. What the user does not share is empty.
struct SocialPerson {
    QString id;
    QString name;
    QString gender;
    QString locationName;
    QString email;
    /// Whether that user plays this game.
    bool installed = false;
    /// Everything that the network said, such as "birthday".
    Value properties;
};

/// What the social-network client reports.
class SocialReport : public Cloneable<SocialReport> {
public:
    static constexpr auto LOGGED_IN = "loggedIn";
    static constexpr auto LOGGED_OUT = "loggedOut";
    static constexpr auto LOGIN_CANCELLED = "loginCancelled";
    static constexpr auto LOGIN_FAILED = "loginFailed";
    static constexpr auto DIALOG_FINISHED = "dialogFinished";
    static constexpr auto DIALOG_CANCELLED = "dialogCancelled";
    static constexpr auto DIALOG_FAILED = "dialogFailed";
    static constexpr auto REQUEST_RESPONSE = "requestResponse";
    static constexpr auto REQUEST_FAILED = "requestFailed";

    using Cloneable::Cloneable;

    QString dialogType;
    /// A dialog's answer, or what went wrong.
    Value data;
    /// "me" or "me/friends". The own profile comes as the first of `friends`.
    QString graphPath;
    std::optional<std::vector<SocialPerson>> friends;
};

/// The device's client of the social network. Every outcome is a `SocialReport`, raised on a later turn.
class SocialClient : public EventDispatcher {
public:
    /// A post on the player's own wall.
    struct FeedPost {
        QString name;
        QString caption;
        QString message;
        QString description;
        QString link;
        QString picture;
    };

    /// Whether the runtime has the client at all.
    static bool isSupported();
    static Ref<SocialClient> create();

    /// Whether the device can reach the social network.
    virtual bool isNetworkSupported() const = 0;
    /// A login that the device has kept is restored, and reported.
    virtual void init(const QString& appId, const QString& urlSchemeSuffix) = 0;

    virtual bool isAuthenticated() const = 0;
    virtual void authenticate(const QString& permissions) = 0;
    virtual void logout() = 0;

    virtual void requestMyProfile() = 0;
    virtual void requestMyFriends(const Value& options) = 0;
    /// Without a recipient the player picks some.
    virtual void showRequestDialog(const QString& message, const QString& title, const QString& recipient = {}) = 0;
    virtual void showFeedDialog(const FeedPost& post) = 0;
};

} // namespace kardelo::device
