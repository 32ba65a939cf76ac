#pragma once

#include "client/rummy/classes/LocalUserProfile.h"
#include "client/rummy/classes/UserSettings.h"
#include "runtime/core/Static.h"
#include "runtime/storage/LocalObject.h"

#include <optional>

namespace kardelo {

/// What the client keeps on the device between runs.
///
/// Nothing is cached: to change a record, read it, change it and store it back. A record that was never stored reads
/// as its defaults, which are stored on the spot. Errors of the encrypted store reach the caller.
class LocalStorage : public Object, public Singleton<LocalStorage> {
public:
    explicit LocalStorage(Token) {}

    LocalUserProfile localuserprofile();
    void setLocaluserprofile(const LocalUserProfile& profile);

    UserSettings usersettings();
    void setUsersettings(const UserSettings& settings);

    /// A login kind that is stored apart from the profile; 0 when there is none.
    double sLoggedIn() const;
    void setSLoggedIn(double kind);

    /// Opens the signed-in player's own record, once in a run. Until then its values cannot be set.
    void initialize();

    bool mute() const;
    void setMute(bool mute);
    QString UDID() const;
    void setUDID(const QString& udid);

private:
    void setUserValue(int index, const QString& value);
    void storeUserValues();

    bool _initialized = false;
    std::optional<LocalObject> _userObject;
    QStringList _values;
};

} // namespace kardelo
