/*
 * Shapes analytics events into messages and posts them as JSON. init() replaces the shared
 * session, and send() merges that session's common fields into whatever it posts. Messages sent
 * before init() still go out, under the application key "1" and with no common field but the
 * timestamp. The public methods only build the fields of their message type and leave the rest to
 * send().
 */
#include "client/statvane/Statvane.h"

#include "client/common/controllers/TimerManager.h"
#include "client/common/utils/Utilities.h"
#include "runtime/core/Configuration.h"
#include "runtime/core/Digest.h"
#include "runtime/core/Static.h"
#include "runtime/net/HttpLoader.h"

namespace kardelo {

namespace {

constexpr auto INTERFACE_VERSION = "1.0";
constexpr auto RESPONSE = "response";
constexpr int MAX_VALUES = 5;

struct Session {
    QString applicationKey = "1";
    Value commonFields = Value::map();
};

Static<Session> session;

// Without data the key "data" is left out, so the session's own "data" from init() shows through
// in the message.
Value withData(Value fields, const Value& data)
{
    if (!data.isNone())
        fields.set("data", data);
    return fields;
}

// The second map wins where names meet: {a: 1, b: 2} and {b: 3} give {a: 1, b: 3}. The result is a
// new map, so the session's fields are not changed by a message.
Value merged(const Value& first, const Value& second)
{
    Value result = Value::map();
    for (const Value& source : {first, second}) {
        for (const auto& [name, value] : source.entries())
            result.set(name, value);
    }
    return result;
}

void send(const QString& messageType, const Value& fields)
{
    // Overwritten for each message, so the shared fields hold the time of the latest one.
    session->commonFields.set("timestamp", QString::number(TimerManager::time()));
    // With the key "k1", a session start goes to the path "k1/1.0/ses" below the host.
    const QStringList address = {Configuration::text("hosts/analytics"), Url::encode(session->applicationKey),
                                 INTERFACE_VERSION, messageType};
    // The message's fields come second and so replace common ones of the same name. Its "data"
    // takes the place of the session's "data" as a whole; the two are not combined.
    HttpLoader::load({.url = address.join('/'),
                      .method = HttpRequest::Method::Post,
                      .body = Utilities::jsonString(merged(session->commonFields, fields)).toUtf8(),
                      .contentType = "application/json"});
}

} // namespace

void Statvane::init(const QString& applicationKey, const QString& userId, const QString& deviceType,
                    const QString& version, const Value& data)
{
    // The time goes into the hash so that the same user gets another session id at the next start.
    const Value fields = Value::map({{"userid", userId},
                                     {"deviceid", deviceType},
                                     {"sessionid", md5Hex(userId + QString::number(Clock::now()))},
                                     {"gameversion", version},
                                     {"session", 1}});
    *session = {applicationKey, withData(fields, data)};
    // Sent after the session is replaced, since the message consists of the common fields alone.
    send("ses", {});
}

void Statvane::appAdded(const Value& data, const QString& sourceType, const QString& sourceCode)
{
    // The source is sent only when both its type and its code are known. A type "invite" goes out
    // as "inviteresponse".
    Value fields = Value::map();
    if (!sourceType.isEmpty() && !sourceCode.isEmpty())
        fields = Value::map({{"sourcetype", sourceType + RESPONSE}, {"sourcecode", sourceCode}});
    send("apa", withData(fields, data));
}

void Statvane::customEvent(const QString& eventType, const QString& eventName, const Value& data,
                           const QStringList& values)
{
    Value fields = Value::map({{"eventtype", eventType}, {"eventname", eventName}});
    // The number in the name is the position in the list, not a running count: {"a", "", "c"}
    // gives param1 and param3. Positions past the end of the list read as empty, so a short list
    // is fine.
    for (int position = 1; position <= MAX_VALUES; ++position) {
        if (const QString value = values.value(position - 1); !value.isEmpty())
            fields.set("param" + QString::number(position), value);
    }
    send("cev", withData(fields, data));
}

void Statvane::trakAds(const QString& eventName, const Value& data, const QStringList& values)
{
    customEvent("AdEvent", eventName, data, values);
}

void Statvane::sendViral(const QString& sourceCode, const QString& sourceType, const Value& data,
                         const QString& recipient)
{
    // The recipient travels inside the data as "to", and replaces a "to" that the caller put
    // there.
    send("vev", withData(Value::map({{"sourcetype", sourceType}, {"sourcecode", sourceCode}}),
                         recipient.isEmpty() ? data : merged(data, Value::map({{"to", recipient}}))));
}

void Statvane::sendViralResponse(const QString& sourceCode, const QString& sourceType, const Value& data)
{
    sendViral(sourceCode, sourceType + RESPONSE, data);
}

void Statvane::purchaseItem(const QString& transactionId, const QString& amount, const QString& itemName,
                            const QString& itemId, const Value& data)
{
    // Here the caller's data goes into the item and not to the top level, so it does not replace
    // the session's "data". An empty name or id is left out, but the default "nil" is sent as
    // text.
    Value item = Value::map();
    if (!itemName.isEmpty())
        item.set("itemname", itemName);
    if (!itemId.isEmpty())
        item.set("itemid", itemId);
    send("pur",
         Value::map({{"transactionid", transactionId}, {"amount", amount}, {"itempurchased", withData(item, data)}}));
}

} // namespace kardelo
