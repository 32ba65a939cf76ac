/*
 * Fetches assets by id, builds single cards and writes card lists as text. For an asset, the type
 * in its settings record decides the source: "embed" is instantiated right here, and other types
 * go on to the ResourceManager. The three methods share no state.
 */
#include "client/rummy/utils/RummyUtilities.h"

#include "client/common/controllers/ResourceManager.h"
#include "client/common/utils/Guarded.h"
#include "client/generic/GameSettingsXml.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/core/controller/ControllerFactory.h"
#include "client/rummy/coreextensions/rummygame/controller/KardeloCardController.h"
#include "client/rummy/coreextensions/rummygame/model/KardeloCardModel.h"

namespace kardelo {

void RummyUtilities::getAssetById(const QString& assetId, const AssetCallback& assetCallback, const Value& data,
                                  bool store, bool handleClassNameClash)
{
    const Value record = GameSettingsXml::getInstance()->getAssetById(assetId);
    // An unknown id ends here without a callback, so a caller must not count on being called.
    if (record.isNone())
        return;
    if (record["type"].toString() != "embed")
        return ResourceManager::getInstance()->getAssetById(assetId, assetCallback, data, store, handleClassNameClash);

    // A class name that is not found brings no callback either. `store` and `handleClassNameClash`
    // play no part for embedded assets.
    guarded("RummyUtils.getAssetById", [&] {
        if (const Ref<ClipClass> designClass = RummyEmbeddedAssets::get(record["className"].toString()))
            assetCallback(designClass->instantiate(), data);
    });
}

Ref<KardeloCardView> RummyUtilities::getCard(Ref<KardeloCardModel> model)
{
    if (!model)
        model = make<KardeloCardModel>(CardModel::RANK_A, CardModel::SUIT_HEART);
    // The controller is only a temporary here, and the caller gets its view.
    Ref<KardeloCardView> view = ControllerFactory::createController<KardeloCardController>(model)->getView();
    view->setHighlightEnabled(false);
    return view;
}

QString RummyUtilities::stringify(const CardList& cards)
{
    // An empty list gives "{}".
    QStringList identifiers;
    for (const CardData& card : cards)
        identifiers.append(CardModel(card).identifier());
    return '{' + identifiers.join(", ") + '}';
}

} // namespace kardelo
