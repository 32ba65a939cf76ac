/*
 * Keeps one circle in a static reference. `getInstance()` makes it on demand and hands out the
 * same one until `close()` drops it, after which the next call makes a new circle.
 */
#include "client/rummy/ui/popups/LoadingCircle.h"

#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "runtime/core/Static.h"

namespace kardelo {

namespace {

Static<Ref<LoadingCircle>> instance;

} // namespace

LoadingCircle::LoadingCircle() : RummyPopup(RummyEmbeddedAssets::Loading_Circle)
{
    centerDesignOnScreen();
}

Ref<LoadingCircle> LoadingCircle::getInstance()
{
    if (!*instance)
        *instance = make<LoadingCircle>();
    return *instance;
}

void LoadingCircle::close()
{
    *instance = nullptr;
    RummyPopup::close();
}

} // namespace kardelo
