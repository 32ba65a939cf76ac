#include "client/rummy/ui/popups/RummyPopup.h"

#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/platform/PlatformDetails.h"

namespace kardelo {

RummyPopup::RummyPopup(const Ref<ClipClass>& displayClass, bool modal) : Popup(modal)
{
    if (displayClass)
        loadCompleteListener(displayClass->create<Sprite>());
}

Ref<ClipClass> RummyPopup::bundled(const QString& linkageName)
{
    return RummyAssetManager::getInstance()->getAssetClass(linkageName);
}

void RummyPopup::localise(const QString& path, const QString& key) const
{
    const auto locale = LocaleManager::getInstance();
    const auto target = _display->child(path);
    if (const auto field = target.as<TextField>())
        locale->setFieldText(field, key);
    else if (const auto button = target.as<Button>())
        locale->setButtonText(button, key);
    else
        locale->setMovieClipText(target.cast<Sprite>(), key);
}

void RummyPopup::placeAtScreenCenter()
{
    const auto platform = PlatformDetails::getInstance();
    setPosition(platform->screenWidth() / 2, platform->screenHeight() / 2);
}

void RummyPopup::centerDesignOnScreen()
{
    setPosition(PlatformDetails::getInstance()->centeredDesignOrigin());
}

void RummyPopup::centerDisplayAcross()
{
    const double screenMiddle = globalToLocal({PlatformDetails::getInstance()->screenWidth() / 2, 0}).x();
    _display->setX(_display->x() + screenMiddle - _display->boundsInParent().center().x());
}

} // namespace kardelo
