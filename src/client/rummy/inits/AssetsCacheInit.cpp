/*
 * Asks for each listed asset, completes the step without waiting, and stores the clips of two
 * known ids when they arrive.
 */
#include "client/rummy/inits/AssetsCacheInit.h"

#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/utils/RummyUtilities.h"

namespace kardelo {

void AssetsCacheInit::execute()
{
    for (const QString& id : _assetIds)
        RummyUtilities::getAssetById(id, {this, &AssetsCacheInit::onAsset}, Value::map({{"id", id}}), true);
    InitAction::execute();
}

void AssetsCacheInit::onAsset(const Ref<Object>&, const Value& data)
{
    constexpr std::pair<const char*, RummyEmbeddedAssets::Slot> SLOTS[] = {
        {"9", RummyEmbeddedAssets::Table_Btn_Sort_Set},
        {"10", RummyEmbeddedAssets::Table_Btn_Sort_Seq},
    };
    // An id that is not in SLOTS matches nothing, so its asset is not stored by this class.
    for (const auto& [id, slot] : SLOTS) {
        if (data["id"] == id)
            RummyEmbeddedAssets::set(slot.name, data["classDefinition"].as<ClipClass>());
    }
}

} // namespace kardelo
