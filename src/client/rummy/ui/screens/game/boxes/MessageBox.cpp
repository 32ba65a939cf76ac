/*
 * Puts one text into a designed box and lays that box over the game. The constructor fills the
 * field, `alignText` may then shift it, and `show` scales and positions the whole box before
 * adding it to the overlay.
 */
#include "client/rummy/ui/screens/game/boxes/MessageBox.h"

#include "client/Global.h"
#include "client/common/ui/ViewPort.h"
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/platform/PlatformDetails.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr double ONE_LINE_HEIGHT = 20;
constexpr double ONE_LINE_Y = 14.5;
constexpr double TWO_LINES_Y = 3;

} // namespace

MessageBox::MessageBox(const QString& linkageName, const QString& fieldPath, const QString& message, QPointF place)
    : KardeloSprite(RummyAssetManager::getInstance()->getAssetClass(linkageName)),
      _field(_display->child<TextField>(fieldPath)),
      _place(place)
{
    setEnabled(false);
    showText(_field, message);
}

void MessageBox::show()
{
    const auto platform = PlatformDetails::getInstance();
    scaleBy(platform->minimumScale());
    // The place is a share of the screen, so 0.4 on a width of 1000 gives x = 400.
    setPosition(platform->screenWidth() * _place.x(), platform->screenHeight() * _place.y());
    Global::viewPort()->gameOverlay()->addChild(this);
}

void MessageBox::alignText() const
{
    // The text must be in the field before it is measured. A height of exactly 20 still counts as
    // one line and gets y = 14.5.
    _field->setY(_field->textHeight() > ONE_LINE_HEIGHT ? TWO_LINES_Y : ONE_LINE_Y);
}

} // namespace kardelo
