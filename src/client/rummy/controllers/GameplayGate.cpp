/*
 * Queues callbacks until the asset manager reports on the Gameplay bundle, then runs them in the
 * order they came, or drops them when the load has failed.
 */
#include "client/rummy/controllers/GameplayGate.h"

#include "client/rummy/assets/RummyAssetManager.h"

namespace kardelo {

GameplayGate::GameplayGate(Token)
{
    for (const char* type : {AssetManagerEvent::ASSET_LOADED, AssetManagerEvent::ASSET_FAILED})
        RummyAssetManager::getInstance()->addEventListener(type, this, &GameplayGate::onReport);
}

void GameplayGate::whenLoaded(Callback<> enter)
{
    auto& waiting = getInstance()->_waiting;
    if (std::ranges::find(waiting, enter) == waiting.end())
        waiting.push_back(std::move(enter));
    RummyAssetManager::getInstance()->loadAsset(RummyAssetManager::GAMEPLAY_ASSET);
}

void GameplayGate::onReport(const AssetManagerEvent& event)
{
    if (event.params().assetFileName != RummyAssetManager::GAMEPLAY_ASSET)
        return;
    // The queue is emptied before anything is called, so a callback that asks again joins the next
    // round instead of changing the list being walked.
    const auto waiting = std::exchange(_waiting, {});
    if (event.type() != AssetManagerEvent::ASSET_LOADED)
        return;
    for (const Callback<>& enter : waiting)
        enter();
}

} // namespace kardelo
