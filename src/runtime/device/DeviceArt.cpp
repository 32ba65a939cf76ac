#include "runtime/device/DeviceArt.h"

#include "runtime/art/Bundle.h"
#include "runtime/display/Stage.h"

namespace kardelo::device {

Ref<MovieClip> createDeviceClip(const QString& name)
{
    constexpr QSizeF DESIGNED_FOR(960, 640);
    const auto stage = Stage::getInstance();
    auto clip = Bundle::readFromApplication("Device")->findClass(name)->create();
    clip->setScale(std::min(stage->stageWidth() / DESIGNED_FOR.width(), stage->stageHeight() / DESIGNED_FOR.height()));
    return clip;
}

} // namespace kardelo::device
