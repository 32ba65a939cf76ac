/*
 * Creates the designed clip in the constructor, so that subclasses can fill, place and wire its
 * children in their own constructors. Centring across is merely requested there and is carried out
 * by show(), when scale and position are known. Texts, taps and control events go through shared
 * helpers that name children by path.
 */
#include "client/rummy/ui/popups/RummyPopup.h"

#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/platform/PlatformDetails.h"

namespace kardelo {

namespace {

constexpr double ENLARGEMENT = 1.2;

} // namespace

RummyPopup::RummyPopup(const Ref<ClipClass>& displayClass, bool modal) : Popup(modal)
{
    if (displayClass)
        loadCompleteListener(displayClass->create<Sprite>());
}

void RummyPopup::show()
{
    if (_centersAcross && _containerReady && _display)
        centerDisplayAcross();
    Popup::show();
}

Ref<ClipClass> RummyPopup::bundled(const QString& linkageName)
{
    return RummyAssetManager::getInstance()->getAssetClass(linkageName);
}

void RummyPopup::closeWithSound()
{
    playButtonSound();
    close();
}

void RummyPopup::raiseForControl(const QString& type, const QString& control)
{
    GameEvent event(type, true);
    event.arg = control;
    dispatchEvent(event);
}

void RummyPopup::localise(const QString& path, const QString& key) const
{
    const auto locale = LocaleManager::getInstance();
    const auto target = _display->child(path);
    // Anything that is neither a field nor a button is treated as a clip with fields inside.
    // Callers check with findChild first where the path may be absent.
    if (const auto field = target.as<TextField>())
        locale->setFieldText(field, key);
    else if (const auto button = target.as<Button>())
        locale->setButtonText(button, key);
    else
        locale->setMovieClipText(target.cast<Sprite>(), key);
}

void RummyPopup::placeAtShareOfScreen(QPointF share)
{
    const auto platform = PlatformDetails::getInstance();
    setPosition(share.x() * platform->screenWidth(), share.y() * platform->screenHeight());
}

void RummyPopup::placeEnlarged(QPointF share)
{
    setScale(ENLARGEMENT);
    placeAtShareOfScreen(share);
    centerAcrossWhenShown();
}

void RummyPopup::centerDesignOnScreen()
{
    setPosition(PlatformDetails::getInstance()->centeredDesignOrigin());
}

void RummyPopup::centerDisplayAcross()
{
    // The middle is converted into the popup's own coordinates, so scale and position must be set
    // before. With a screen 1000 wide and a popup at x 140 scaled by 1.2, it is (500 - 140) / 1.2
    // = 300; a clip centred on 250 then moves 50 to the right.
    const double screenMiddle = globalToLocal({PlatformDetails::getInstance()->screenWidth() / 2, 0}).x();
    _display->setX(_display->x() + screenMiddle - _display->boundsInParent().center().x());
}

} // namespace kardelo
