#pragma once

#include "runtime/core/Value.h"

namespace kardelo {

/// The kinds of custom event.
struct StatvaneEvent {
    static constexpr auto CLICK = "click";
    static constexpr auto ERROR = "error";
    static constexpr auto LOG = "log";
    static constexpr auto PAGE_EVENT = "page";
    static constexpr auto BASE = "base";
};

/// The channels through which players bring in others.
struct StatvaneViralType {
    static constexpr auto STREAM = "stream";
    static constexpr auto INVITE = "invite";
    static constexpr auto ADS = "ads";
    static constexpr auto PARTNER = "partner";
    static constexpr auto EMAIL = "email";
};

/// The in-house analytics client. Each call posts one JSON object to the setting "hosts/analytics" and forgets it.
/// `data` is a map, or none.
class Statvane {
public:
    Statvane() = delete;

    /// Starts a new session, whose fields go with every later message.
    static void init(const QString& applicationKey, const QString& userId, const QString& deviceType,
                     const QString& version = "1.0", const Value& data = {});

    static void appAdded(const Value& data, const QString& sourceType, const QString& sourceCode);
    /// The first five `values` are sent by their positions; empty ones are left out.
    static void customEvent(const QString& eventType, const QString& eventName, const Value& data,
                            const QStringList& values);
    static void trakAds(const QString& eventName = "Ad", const Value& data = {}, const QStringList& values = {});
    static void sendViral(const QString& sourceCode, const QString& sourceType, const Value& data,
                          const QString& recipient = {});
    static void sendViralResponse(const QString& sourceCode, const QString& sourceType, const Value& data);
    static void purchaseItem(const QString& transactionId, const QString& amount, const QString& itemName = "nil",
                             const QString& itemId = "nil", const Value& data = {});
    /// The service has no message for this.
    static void trackUserInformation() {}
};

} // namespace kardelo
