#pragma once

#include "client/common/inits/InitAction.h"
#include "runtime/core/Value.h"

namespace kardelo {

/// The third start-up step: asks for the settings' assets that are worth having early, and does not wait for them.
class AssetsCacheInit : public InitAction {
public:
    /// The application names none at present.
    explicit AssetsCacheInit(QStringList assetIds = {}) : _assetIds(std::move(assetIds)) {}

    void execute() override;

private:
    void onAsset(const Ref<Object>& asset, const Value& data);

    QStringList _assetIds;
};

} // namespace kardelo
