#pragma once

#include <QString>

namespace kardelo {

/// The finer labels of an analytics message. Any may be empty.
struct Subtypes {
    QString subtype1{};
    QString subtype2{};
    QString subtype3{};
};

/// The analytics calls of the whole application. Each becomes one message of `Statvane`.
///
/// Messages carry the user id that was given to `init`, not the one that most calls take first.
class KontagentManager {
public:
    KontagentManager() = delete;

    /// Starts a new session.
    static void init(const QString& applicationKey, const QString& userId, const QString& version = "1.0");

    static void customEvents(const QString& userId, const QString& eventName, const QString& value,
                             const QString& level, const Subtypes& subtypes = {});
    /// The usual custom event: by the signed-in player, at the player's level.
    static void playerEvent(const QString& eventName, const QString& value);
    /// The same, with the time of the last tick as its value.
    static void playerEvent(const QString& eventName);

    static void trakAds(const QString& userId, const Subtypes& subtypes, const QString& eventName = "ad");
    /// Reports a new player, attributed to the invitation, feed post or ad through which the player came.
    static void addApp(const QString& userId, const Subtypes& subtypes = {});
    static void trackInviteResponse(const QString& sourceCode, const Subtypes& subtypes = {});
    static void trackStreamPostResponse(const QString& sourceCode, const Subtypes& subtypes = {});
    static void trackStreamPost(const QString& userId, const QString& sourceCode, const Subtypes& subtypes = {});
    static void trackInvite(const QString& userId, const QString& sourceCode, const QString& recipientIds,
                            const Subtypes& subtypes = {});
    static void trackRevenue(const QString& userId, int amount, const Subtypes& subtypes = {});

    /// A new long tracking tag.
    static QString getStreamId();
    /// The first id of a comma-separated list, cut or padded to the length of a tracking tag.
    static QString correctInviteId(const QString& requestIds);

    // The analytics service has no messages for these.
    static void trackPageRequest(const QString& /*userId*/ = {}) {}
    static void trackUserInformation(const QString& /*userId*/ = {}) {}
    static void removeApp(const QString& /*userId*/ = {}) {}
    static void handleCallback() {}
};

} // namespace kardelo
