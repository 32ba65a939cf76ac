/*
 * Keeps one designed display as a child, created from the design class when there is one.
 */
#include "client/rummy/ui/utils/KardeloSprite.h"

#include "client/common/utils/Utilities.h"

namespace kardelo {

KardeloSprite::KardeloSprite(const Ref<ClipClass>& designClass)
{
    if (designClass)
        setDisplay(designClass->create<Sprite>());
}

void KardeloSprite::setDisplay(const Ref<Sprite>& display)
{
    _display = addChild(display);
}

void KardeloSprite::setEnabled(bool enabled)
{
    setInputEnabled(enabled);
}

void KardeloSprite::cleanUp()
{
    // The field is emptied before the call, so a second cleanUp() passes on null.
    Utilities::cleanUpDisplay(std::exchange(_display, nullptr));
}

} // namespace kardelo
