#pragma once

#include "client/inmobi/InMobDeviceScript.h"
#include "client/rummy/advertisement/IAdInterface.h"
#include "runtime/device/AdMobClient.h"

namespace kardelo {

/// Shows nothing and tracks nothing.
class NoneAdManager : public Object, public IAdInterface {
public:
    void showAdTopLeft() override {}
    void showAdTopCenter() override {}
    void showAdBottomCenter() override {}
    void showAdBottomLeft() override {}
    void showAdBottomRight() override {}
    void toggleAdVisibility(bool) override {}
    void refreshAd() override {}
    void destroyAd() override {}
    void adTracker() override {}
};

/// The base of the real networks' managers. Both report installations to InMobi's tracker.
class AbstractAdManager : public NoneAdManager {
public:
    void adTracker() override;
};

/// The banner of the AdMob network. On a device without its extension every call does nothing.
class AdMobManager : public AbstractAdManager {
public:
    AdMobManager();

    void showAdTopLeft() override { show(Column::Left, Row::Top); }
    void showAdTopCenter() override { show(Column::Center, Row::Top); }
    void showAdBottomCenter() override { show(Column::Center, Row::Bottom); }
    void showAdBottomLeft() override { show(Column::Left, Row::Bottom); }
    void showAdBottomRight() override { show(Column::Right, Row::Bottom); }
    void toggleAdVisibility(bool visible) override;
    void refreshAd() override;
    void destroyAd() override;

private:
    using Column = device::BannerColumn;
    using Row = device::BannerRow;

    void show(Column column, Row row);

    Ref<device::AdMobClient> _client;
};

/// The banner of the InMobi network, which has no place at the bottom right and refreshes itself.
class InMobiManager : public AbstractAdManager {
public:
    /// Throws on a device without the ad extension.
    InMobiManager();

    void showAdTopLeft() override { _script.showInMobAdAtTopLeft(); }
    void showAdTopCenter() override { _script.showInMobAdAtTopCenter(); }
    void showAdBottomCenter() override { _script.showInMobAdAtBottomCenter(); }
    void showAdBottomLeft() override { _script.showInMobAdAtBottomLeft(); }
    void toggleAdVisibility(bool visible) override { _script.toggleAdVisibility(visible); }
    void destroyAd() override { _script.destroyAd(); }

private:
    InMobDeviceScript _script;
};

} // namespace kardelo
