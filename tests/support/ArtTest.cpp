/*
 * Requests all the bundles before waiting once for the lot, and sets the screen size before the
 * scale factors are worked out from it.
 */
#include "support/ArtTest.h"

#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/platform/PlatformDetails.h"

namespace kardelo {

void ArtTest::loadBundles(const QStringList& names)
{
    for (const QString& name : names)
        RummyAssetManager::getInstance()->loadAsset(name);
    settle();
}

void ArtTest::useScreen(int width, int height)
{
    setScreenSize(width, height);
    PlatformDetails::getInstance()->initialize(stage(), PlatformDetails::DESIGN_WIDTH, PlatformDetails::DESIGN_HEIGHT);
}

} // namespace kardelo
