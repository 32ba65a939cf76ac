/*
 * Shows a text in a bubble whose background follows the text's height, and hides it again by a
 * timer.
 */
#include "client/rummy/ui/screens/game/boxes/Callout.h"

#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr double SIDE_MARGIN = 9;
constexpr double TOP_MARGIN = 5;
constexpr int LONG_TEXT = 30;
constexpr Milliseconds SHORT_READING_TIME = 3000;
constexpr Milliseconds LONG_READING_TIME = 6000;

} // namespace

Callout::Callout(const Ref<ClipClass>& design)
    : KardeloSprite(design),
      _text(_display->child<TextField>("call_text")),
      _background(_display->child("mcBackground"))
{
    setVisible(false);
    _text->setAutoSize(TextField::AutoSize::Left);
    _text->setWidth(_background->width() - 2 * SIDE_MARGIN);
}

void Callout::ShowCall(const QString& text)
{
    _text->setText(text);
    // The text is set first, since its height decides this one. For a text 40 high and a
    // background at y = -5, the result is 40 + 10 + 5 = 55.
    _background->setHeight(_text->height() + 2 * TOP_MARGIN - _background->y());
    setVisible(true);
    // A text of exactly 30 characters still counts as short and stays three seconds.
    _timer.startOnce(text.size() > LONG_TEXT ? LONG_READING_TIME : SHORT_READING_TIME, {this, &Callout::hide});
}

void Callout::hide()
{
    setVisible(false);
    _text->setText(" ");
}

} // namespace kardelo
