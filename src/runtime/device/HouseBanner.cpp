#include "runtime/device/HouseBanner.h"

#include "runtime/device/DeviceArt.h"
#include "runtime/device/DeviceLanguage.h"
#include "runtime/display/Stage.h"

namespace kardelo::device {

HouseBanner::HouseBanner(Token)
{
    addChild(createDeviceClip("HouseBanner"))->gotoAndStop(speaksHindi() ? 2 : 1);
}

void HouseBanner::show(BannerColumn column, BannerRow row)
{
    const auto screen = Stage::getInstance();
    const double spare = screen->stageWidth() - width();
    const double left = column == BannerColumn::Left ? 0 : column == BannerColumn::Center ? spare / 2 : spare;
    setPosition(left, row == BannerRow::Top ? 0 : screen->stageHeight() - height());
    setVisible(true);
    screen->addChild(this);
}

} // namespace kardelo::device
