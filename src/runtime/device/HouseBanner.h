#pragma once

#include "runtime/core/Static.h"
#include "runtime/display/Sprite.h"

namespace kardelo::device {

enum class BannerColumn { Left, Center, Right };
enum class BannerRow { Top, Bottom };

/// The banner that the stand-ins of both ad networks show, above everything else on the stage.
class HouseBanner : public Sprite, public Singleton<HouseBanner> {
public:
    explicit HouseBanner(Token);

    /// Moves it there, and makes it visible again.
    void show(BannerColumn column, BannerRow row);
};

} // namespace kardelo::device
