/*
 * Keeps the player's small records on the device in two ways. The profile and the settings go into
 * the encrypted store as JSON text, and the login kind as eight raw bytes; these do not depend on
 * initialize(). Mute and UDID belong to one player, so they sit in a local object named after the
 * player's id, and can be changed only once initialize() has opened it. They are held in memory as
 * a list, which is written out again on each change.
 */
#include "client/rummy/classes/LocalStorage.h"

#include "client/Global.h"
#include "client/rummy/player/Player.h"
#include "runtime/core/Json.h"
#include "runtime/storage/EncryptedStore.h"

#include <QtEndian>

namespace kardelo {

namespace {

constexpr auto PROFILE_ITEM = "RummyUserData";
constexpr auto SETTINGS_ITEM = "RummyUserSettings";
constexpr auto LOGIN_KIND_ITEM = "LoggedInAs";

constexpr auto USER_OBJECT_PREFIX = "kardelo";
constexpr auto USER_VALUES_KEY = "str";
// Joins the values in the order of UserValue: "1:abc" means muted, with the UDID "abc". A value
// must not contain a colon, and a new kind of value belongs at the end, or lists already stored
// would be read wrongly.
constexpr char USER_VALUES_SEPARATOR = ':';
enum UserValue { MUTE_INDEX, UDID_INDEX };

std::optional<Value> readRecord(const QString& item)
{
    const auto bytes = EncryptedStore::item(item);
    return bytes ? std::optional(Json::parse(QString::fromUtf8(*bytes))) : std::nullopt;
}

void writeRecord(const QString& item, const Value& record)
{
    EncryptedStore::setItem(item, Json::write(record).toUtf8());
}

} // namespace

LocalUserProfile LocalStorage::localuserprofile()
{
    const auto stored = readRecord(PROFILE_ITEM);
    // On the first run the defaults are written, so later reads find a record.
    if (!stored) {
        setLocaluserprofile({});
        return {};
    }
    const Value& record = *stored;
    return {
        ._loggedInID = record["loggedInID"].toString(),
        ._loggedInAs = record["loggedInAs"].toInt(),
        ._mute = record["mute"].toBool(),
        ._dID = record["dID"].toNumber(),
        ._logInCount = record["logInCount"].toInt(),
        .lastTableSlected = {record["lastTable"][0].toInt(), record["lastTable"][1].toInt()},
    };
}

void LocalStorage::setLocaluserprofile(const LocalUserProfile& profile)
{
    const Value record = Value::map({
        {"loggedInID", profile._loggedInID},
        {"loggedInAs", profile._loggedInAs},
        {"mute", profile._mute},
        {"dID", profile._dID},
        {"logInCount", profile._logInCount},
        {"lastTable", Value::list({profile.lastTableSlected[0], profile.lastTableSlected[1]})},
    });
    writeRecord(PROFILE_ITEM, record);
}

UserSettings LocalStorage::usersettings()
{
    const auto stored = readRecord(SETTINGS_ITEM);
    if (!stored) {
        setUsersettings({});
        return {};
    }
    return {._isMute = (*stored)["isMute"].toBool(), ._isTutorial = (*stored)["isTutorial"].toBool()};
}

void LocalStorage::setUsersettings(const UserSettings& settings)
{
    writeRecord(SETTINGS_ITEM, Value::map({{"isMute", settings._isMute}, {"isTutorial", settings._isTutorial}}));
}

double LocalStorage::sLoggedIn() const
{
    const auto bytes = EncryptedStore::item(LOGIN_KIND_ITEM);
    // An item of any other length reads as 0, like a missing one.
    return bytes && bytes->size() == sizeof(double) ? qFromBigEndian<double>(bytes->constData()) : 0;
}

void LocalStorage::setSLoggedIn(double kind)
{
    QByteArray bytes(sizeof kind, 0);
    qToBigEndian(kind, bytes.data());
    EncryptedStore::setItem(LOGIN_KIND_ITEM, bytes);
}

void LocalStorage::initialize()
{
    // Only the first call counts, even if it fails, so the player must be known by then.
    if (std::exchange(_initialized, true))
        return;
    try {
        // The id comes from outside; the storage folder escapes every name.
        _userObject.emplace(USER_OBJECT_PREFIX + Global::player()->FacebookID());
        const Value stored = _userObject->value(USER_VALUES_KEY);
        // A new player gets the list "0": not muted, and no UDID.
        _values = (stored.isNone() ? "0" : stored.toString()).split(USER_VALUES_SEPARATOR);
        storeUserValues();
    } catch (const Error&) {
        // The game runs just as well without this record.
    }
}

bool LocalStorage::mute() const
{
    return _values.value(MUTE_INDEX) == "1";
}

void LocalStorage::setMute(bool mute)
{
    setUserValue(MUTE_INDEX, mute ? "1" : "0");
}

QString LocalStorage::UDID() const
{
    return _values.value(UDID_INDEX);
}

void LocalStorage::setUDID(const QString& udid)
{
    setUserValue(UDID_INDEX, udid);
}

void LocalStorage::setUserValue(int index, const QString& value)
{
    // Empty means that initialize() has not succeeded, so there may be no local object to write
    // to, and the change is dropped.
    if (_values.isEmpty())
        return;
    // Setting the UDID "abc" on the list "0" makes it two long, stored as "0:abc".
    if (index >= _values.size())
        _values.resize(index + 1);
    _values[index] = value;
    storeUserValues();
}

void LocalStorage::storeUserValues()
{
    try {
        _userObject->setValue(USER_VALUES_KEY, _values.join(USER_VALUES_SEPARATOR));
    } catch (const Error&) {
        // The values still hold for this run.
    }
}

} // namespace kardelo
