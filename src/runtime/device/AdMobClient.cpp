#include "runtime/device/AdMobClient.h"

#include "runtime/core/Clock.h"
#include "runtime/device/Extensions.h"

namespace kardelo::device {

namespace {

/// Serves the house banner to every publisher.
class LocalAdMobClient : public AdMobClient {
public:
    void showAd(BannerColumn column, BannerRow row) override
    {
        HouseBanner::getInstance()->show(column, row);
        refreshAd();
    }

    void setVisibility(bool visible) override { HouseBanner::getInstance()->setVisible(visible); }
    void refreshAd() override
    {
        callLater({this, [this] { dispatchEvent(Event(RECEIVED_AD)); }});
    }
    void destroyAd() override { HouseBanner::getInstance()->removeFromParent(); }
};

} // namespace

bool AdMobClient::isSupported()
{
    return hasExtension("admob");
}

Ref<AdMobClient> AdMobClient::create(const QString&, const QString&)
{
    return make<LocalAdMobClient>();
}

} // namespace kardelo::device
