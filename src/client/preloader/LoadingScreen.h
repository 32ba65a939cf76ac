#pragma once

#include "client/common/interfaces/ICleanable.h"
#include "client/rummy/classes/LocalUserProfile.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Sprite.h"

namespace kardelo {

class AdProviderRequest;
class GuestManager;
class MovieClip;

/// The first thing that the player sees: the splash, the choice of a login, and the progress of the start-up.
/// Its texts are part of its art, since no language is loaded yet.
class LoadingScreen : public Sprite, public ICleanable {
public:
    static constexpr Milliseconds SPLASH_TIME = 2'000;
    /// The progress counts from here to 100.
    static constexpr int PROGRESS_AT_START = 50;

    /// Calls back once, when it is settled how the player logs in.
    explicit LoadingScreen(Callback<> initDelayListener);

    /// The splash with its no-connection sign, for a failure that comes after the loading screen has gone.
    static Ref<MovieClip> createNoConnectionScreen();

    /// Replaces the login choice by the progress display.
    void startLoading();
    /// A value above `PROGRESS_AT_START` is a progress, and any other a percentage.
    void updateLoading(int progress);
    void cleanUp() override;

private:
    void probeConnection();
    void requestAdProvider();
    void connectionSuccess();
    void showLoginChoice();
    void showNoConnection();
    void onLoginAborted();

    void onLoginButton(const QString& analyticsEvent);
    void loginAsFbUser();
    void loginAsGuest();
    void onWebServiceLoginSuccess();

    Ref<MovieClip> _screen1;
    Ref<MovieClip> _screen2;
    Ref<MovieClip> _screen3;
    Callback<> _initDelayListener;
    Timer _timer;
    Ref<AdProviderRequest> _myLoader;
    Ref<GuestManager> _guestManager;
    /// As it was stored when the application started.
    LocalUserProfile _profile;
    QString _deviceIdentity;
    int _clickCount = 0;
};

} // namespace kardelo
