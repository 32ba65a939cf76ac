#pragma once

#include "client/BuildType.h"
#include "runtime/core/Value.h"

namespace kardelo {

class Player;
class Stage;
class TextField;
class UserInterface;
class ViewPort;

/// The switches of the whole application, and shortcuts into the framework's global record.
class Global {
public:
    static constexpr int NO_LOGIN_OPTION = -1;

    /// The values of `dLoginState`.
    static constexpr int GUEST_LOGIN_NONE = 0;
    static constexpr int GUEST_LOGIN_SENT = 1;
    static constexpr int GUEST_LOGIN_ACCEPTED = 2;
    static constexpr int GUEST_LOGIN_REFUSED = -1;

    static Global& get();

    /// The start-up values: the answer of the device-data request.
    static Value flashVars();
    /// One start-up value, or none.
    static Value getFlashParam(const QString& key);
    static Ref<ViewPort> viewPort();
    /// The signed-in player.
    static Ref<Player> player();

    /// The host of the device-data script, the connectivity probe and the achievement pictures. No trailing "/".
    static QString basePHPURL();
    /// The host of the guest login, the ad provider and the language service. No trailing "/".
    static QString baseRORURL();
    /// The production hosts, which the loading screen uses even in a test build.
    static QString baseURLPHPProdServer();
    static QString baseURLRORProdServer();

    static QString INMOBI_TRACK_PUBLISHER_ID();

    WeakRef<Stage> stage;
    int buildType = BuildType::ANDROID;
    /// Empty until the device data have arrived.
    Ref<UserInterface> ui;

    /// Fetch the friend list even when the social network did not start.
    bool runInLocalMode = false;
    /// Whose picture the player gets in local mode.
    QString debugUserId;
    /// One of the login options of `Const`, once the loading screen has settled it.
    int loginOption = NO_LOGIN_OPTION;
    int dLoginState = GUEST_LOGIN_NONE;
    QString defaultLang = "hn";

    /// Steps of the demo game's guided tour.
    bool isDemoSort = false;
    bool isDemoOpenClicked = false;
    /// The score card has offered the app rating in this run.
    bool AppRated = false;

    /// Never shown: the purchase code collects its log in these. Either may be empty.
    Ref<TextField> debugTxtField;
    Ref<TextField> debugTxtField2;

private:
    static constexpr bool isTestBuild = false;

    static QString baseURLPHPTestServer();
    static QString baseURLRORTestServer();
};

} // namespace kardelo
