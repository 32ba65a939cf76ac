#pragma once

#include "client/BuildType.h"
#include "client/common/interfaces/ITimerListener.h"
#include "runtime/display/Sprite.h"

namespace kardelo {

class AssetManagerEvent;
class ExternalsInit;
class LoadingScreen;

/// The root of the application. It shows the loading screen, runs the start-up steps and opens the lobby.
class Kardelo : public Sprite, public ITimerListener {
public:
    /// Starts the application on the stage, which has its final size by now.
    static Ref<Kardelo> launch(int buildType = BuildType::ANDROID);
    /// Empty until the player has chosen a login.
    static Ref<Kardelo> getInstance();

    explicit Kardelo(int buildType);

    /// Runs the start-up steps.
    void initProcess();
    /// Opens the screen for trying out the automatic sorts, instead of the game.
    void testFunction();

    /// Both show the progress display.
    void onFbLoading();
    void onGuestLoading() { onFbLoading(); }
    void dispatchProgress(int percent);
    int preloaderProgress() const { return _preloaderProgress; }

    void timerListener(Milliseconds) override {}

    // Aids for debugging, which nothing is listening with.
    int countFrame() { return ++_frameCount; }
    void dragVertically(const PointerEvent& event);

private:
    void onLoginSettled();
    void onDeactivate();
    void initCore();
    void initCompleteListener();
    void onAssetLoaded(const AssetManagerEvent& event);
    void onAssetFailed(const AssetManagerEvent& event);
    bool arePopupsWaiting() const;
    void openLobby();
    void openSortScreen();
    void welcomeNewPlayer();

    Ref<LoadingScreen> _loaderScreen;
    /// Goes on listening after its step.
    Ref<ExternalsInit> _externals;
    QStringList _awaitedBundles;
    int _preloaderProgress;
    int _frameCount = 0;
    double _lastDragY = 0;
};

} // namespace kardelo
