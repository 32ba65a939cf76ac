/*
 * Draws a text as a picture in a rounded box beside the pointer and keeps that box on the stage.
 * The box and its text field are built once, and must exist before the text first changes. A new
 * text replaces the picture and attaches or detaches the box; the timer tick then moves the box
 * while it is attached.
 */
#include "client/common/controllers/TooltipController.h"

#include "client/common/controllers/TimerManager.h"
#include "client/common/ui/ViewPort.h"
#include "client/common/utils/Utilities.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr double MAXIMUM_WIDTH = 300;
constexpr double PADDING = 4;
constexpr double CORNER_SIZE = 8;
constexpr Color TEXT_COLOR = 0x5E2804;
constexpr Color BOX_COLOR = 0xFFEE00;
constexpr double BOX_ALPHA = 0.9;
constexpr QPointF POINTER_OFFSET(15, -5);

/// How far a stretch has to move to lie between 0 and `limit`.
double shiftInside(double start, double end, double limit)
{
    // With a limit of 700, a stretch from -5 to 95 gives 5, one from 620 to 720 gives min(-20, 0)
    // = -20, and one from 10 to 110 gives 0.
    return start < 0 ? -start : std::min(limit - end, 0.0);
}

} // namespace

void TooltipController::initialize()
{
    if (_box)
        return;
    _box = make<Sprite>();
    _box->setInputEnabled(false);
    _box->setFilters({DropShadowFilter{.distance = 3, .angle = 60, .alpha = 0.25}});

    _field = make<TextField>();
    _field->setWidth(MAXIMUM_WIDTH);
    _field->setMultiline(true);
    _field->setWordWrap(true);
    _field->setAutoSize(TextField::AutoSize::Left);
    _field->setDefaultTextFormat({.font = OrvaneGlobal::FONT_DEFAULT, .size = 14, .color = TEXT_COLOR, .bold = true});

    TimerManager::getInstance()->registerListener(this);
}

void TooltipController::setTooltip(const QString& text)
{
    // The exchange stores the new text and yields the old one, so setting the same text again
    // costs no redraw.
    if (std::exchange(_text, text) == text)
        return;
    Utilities::removeChild(std::exchange(_bitmap, nullptr));
    if (!isActive()) {
        _box->removeFromParent();
        return;
    }
    redraw();
    if (!_box->parent())
        OrvaneGlobal::get().viewPort->tooltipContainer()->addChild(_box);
}

void TooltipController::timerListener(Milliseconds)
{
    if (!isActive() || !_box->parent())
        return;
    // The box goes to its wanted place first, because the correction is worked out from its bounds
    // there.
    _box->setPosition(_box->parent()->mousePosition() + POINTER_OFFSET);
    const QRectF bounds = _box->boundsInParent();
    _box->setPosition(_box->x() + shiftInside(bounds.left(), bounds.right(), OrvaneGlobal::STAGE_WIDTH),
                      _box->y() + shiftInside(bounds.top(), bounds.bottom(), OrvaneGlobal::STAGE_HEIGHT));
}

void TooltipController::redraw()
{
    _field->setText(_text);
    // Measured only after the text is set, since the picture and the box both take this size.
    const double width = _field->textWidth() + PADDING;
    const double height = _field->textHeight() + PADDING;
    _bitmap = _box->addChild(Utilities::copyImagePart(_field, {0, 0, width, height}));
    _box->graphics().clear().beginFill(BOX_COLOR, BOX_ALPHA).drawRoundRect(0, 0, width, height, CORNER_SIZE).endFill();
}

} // namespace kardelo
