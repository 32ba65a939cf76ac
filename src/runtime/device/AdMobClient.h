#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/device/HouseBanner.h"

namespace kardelo::device {

/// The device's client of the AdMob network, with one banner of the standard size. It reports by plain events.
class AdMobClient : public EventDispatcher {
public:
    static constexpr auto RECEIVED_AD = "receivedAd";
    static constexpr auto FAILED_TO_RECEIVE_AD = "failedToReceiveAd";
    static constexpr auto SCREEN_PRESENTED = "screenPresented";
    static constexpr auto SCREEN_DISMISSED = "screenDismissed";
    static constexpr auto LEAVE_APPLICATION = "leaveApplication";

    static bool isSupported();
    static Ref<AdMobClient> create(const QString& androidPublisherId, const QString& iosPublisherId);

    virtual void showAd(BannerColumn column, BannerRow row) = 0;
    /// Does nothing while no banner is loaded.
    virtual void setVisibility(bool visible) = 0;
    virtual void refreshAd() = 0;
    virtual void destroyAd() = 0;
};

} // namespace kardelo::device
