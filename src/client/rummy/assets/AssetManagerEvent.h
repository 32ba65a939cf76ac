#pragma once

#include "runtime/core/Event.h"

namespace kardelo {

/// Reports that an asset bundle is ready to use, or that it could not be loaded.
class AssetManagerEvent : public Cloneable<AssetManagerEvent> {
public:
    static constexpr auto ASSET_LOADED = "assetLoaded";
    static constexpr auto ASSET_FAILED = "assetFailed";

    struct Params {
        /// The bundle's name, without an extension.
        QString assetFileName;
    };

    explicit AssetManagerEvent(QString type, Params params = {}, bool bubbles = false, bool cancelable = false)
        : Cloneable(std::move(type), bubbles, cancelable), _params(std::move(params))
    {
    }

    const Params& params() const { return _params; }

private:
    Params _params;
};

} // namespace kardelo
