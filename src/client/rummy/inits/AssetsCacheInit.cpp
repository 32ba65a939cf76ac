#include "client/rummy/inits/AssetsCacheInit.h"

#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/utils/RummyUtilities.h"

namespace kardelo {

void AssetsCacheInit::execute()
{
    for (const QString& id : _assetIds)
        RummyUtilities::getAssetById(id, {this, [] {}}, Value::map(), true);
    InitAction::execute();
}

} // namespace kardelo
