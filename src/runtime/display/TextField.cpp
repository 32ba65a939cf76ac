/*
 * Keeps the formatted text and its options, and measures and paints through one cached
 * `TextLayout`. A change drops the cache in `layoutChanged`, and the next question about size,
 * lines or picture builds it again in `layout`. From that, `contentBounds` gets the box and
 * `textOrigin` the place of the visible lines in it. Character boxes, caret, ink and painting all
 * use this one origin, which keeps them in step.
 */
#include "runtime/display/TextField.h"

#include "runtime/display/Fingerprint.h"
#include "runtime/display/Paint.h"
#include "runtime/display/TextLayout.h"

#include <QPainter>

#include <cmath>

namespace kardelo {

namespace {

constexpr double CARET_WIDTH = 1.5;
// Allowance for rounding: a line that sticks out by no more than this still fits.
constexpr double TOLERANCE = 0.5;

/// The lines that show from `first` on: all that fit into a height, and at least one.
std::span<const TextLayout::Line> linesWithin(const TextLayout& layout, int first, double height)
{
    const auto lines = std::span(layout.lines()).subspan(first);
    size_t count = 1;
    while (count < lines.size() && lines[count].box.bottom() - lines.front().box.top() <= height + TOLERANCE)
        ++count;
    return lines.first(count);
}

} // namespace

TextField::TextField()
    : _text(std::make_unique<FormattedText>()),
      _defaultFormat{.font = "Tahoma",
                     .size = 12,
                     .color = 0x000000,
                     .bold = false,
                     .italic = false,
                     .underline = false,
                     .align = TextAlign::Left,
                     .letterSpacing = 0,
                     .leading = 0}
{
}

TextField::~TextField() = default;

const QString& TextField::text() const
{
    return _text->text();
}

void TextField::setText(const QString& text)
{
    // Counters are written on every tick, mostly with what they already show.
    FormattedText replacement;
    replacement.replace(0, 0, text, _defaultFormat);
    if (replacement == *_text)
        return;
    *_text = std::move(replacement);
    // Reached only when text or formats differ, so setting the same text again leaves the caret
    // alone.
    _caret = length();
    layoutChanged();
}

void TextField::appendText(const QString& text)
{
    replaceText(length(), length(), text);
}

void TextField::replaceText(int begin, int end, const QString& text)
{
    // The stored caret stays as it is. `caretIndex` clamps it if the text got shorter, and `edit`
    // places it anew.
    _text->replace(begin, end, text, _defaultFormat);
    layoutChanged();
}

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    setOption(_defaultFormat, _defaultFormat.merged(format));
}

void TextField::setTextFormat(const TextFormat& format)
{
    setTextFormat(format, 0, length());
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end)
{
    // Merging into a copy lets `setOption` compare, so a format that changes nothing keeps the
    // layout.
    FormattedText formatted = *_text;
    formatted.merge(begin, end, format);
    setOption(*_text, formatted);
}

TextFormat TextField::getTextFormat(int index) const
{
    const TextFormat* format = _text->formatAt(index);
    return format ? *format : _defaultFormat;
}

void TextField::setTextColor(Color color)
{
    setDefaultTextFormat({.color = color});
    setTextFormat({.color = color});
}

void TextField::setWidth(double width)
{
    // The given width includes the scale, the stored one does not: 200 at a scale of 2 is stored
    // as 100. A scale of 0 gives no finite number, and `setSize` ignores that.
    setSize(width / std::abs(scaleX()), _size.height());
}

void TextField::setHeight(double height)
{
    setSize(_size.width(), height / std::abs(scaleY()));
}

void TextField::setSize(double width, double height)
{
    if (std::isfinite(width) && std::isfinite(height))
        setOption(_size, QSizeF(width, height).expandedTo({0, 0}));
}

void TextField::layoutChanged()
{
    // Destroys the layout, so no line or reference taken from `layout()` may be used after a
    // setter has run.
    _layout.reset();
    invalidate();
}

const TextLayout& TextField::layout() const
{
    if (_layout)
        return *_layout;

    // Composition and masking go into a copy, so `text()` never contains them. The composition is
    // inserted before concealing, which masks it too.
    FormattedText shown = *_text;
    if (!_composition.isEmpty())
        shown.replace(caretIndex(), caretIndex(), _composition, _defaultFormat.merged({.underline = true}));
    if (_displayAsPassword)
        shown.conceal();

    // Shrinking needs a fixed box to fit into, so any automatic size turns it off, as does being
    // an input field.
    const bool isFixed = _autoSize == AutoSize::None;
    const TextLayout::Options options{.room = {_size.width() - 2 * GUTTER, _size.height()},
                                      .wraps = _wordWrap,
                                      .hugsText = !isFixed && !_wordWrap,
                                      .shrinks = _shrinkToFit && isFixed && !_isInput,
                                      .usesRegisteredFonts = _embedFonts};
    _layout = std::make_unique<TextLayout>(shown, _defaultFormat, options);
    return *_layout;
}

double TextField::textWidth() const
{
    return layout().size().width();
}

double TextField::textHeight() const
{
    return text().isEmpty() ? 0 : layout().size().height();
}

int TextField::numLines() const
{
    return int(layout().lines().size());
}

QRectF TextField::getCharBoundaries(int index) const
{
    return index >= 0 && index < length() ? layout().characterBox(index).translated(textOrigin()) : QRectF();
}

QRectF TextField::caretBounds() const
{
    // The layout contains the composition, and the caret stands behind it: index 3 with two
    // composed characters asks for 5.
    const QRectF place = layout().caretBox(caretIndex() + int(_composition.size())).translated(textOrigin());
    return place.adjusted(0, 0, CARET_WIDTH, 0);
}

bool TextField::isCutOff() const
{
    // The text starts one gutter in, so in a box 100 wide it may be 98 wide, plus the tolerance,
    // before it counts as cut off.
    return textWidth() > contentBounds().width() - GUTTER + TOLERANCE || maxScrollV() > 1;
}

int TextField::maxScrollV() const
{
    const auto& lines = layout().lines();
    const double lowestTop = layout().size().height() - contentBounds().height() - TOLERANCE;
    const auto hidden = std::ranges::count_if(lines, [&](const auto& line) { return line.box.top() < lowestTop; });
    return std::min(int(hidden) + 1, numLines());
}

QRectF TextField::contentBounds() const
{
    if (_autoSize == AutoSize::None)
        return {{}, _size};
    const double width = _wordWrap ? _size.width() : textWidth() + 2 * GUTTER;
    // The share of the width left over that goes to the left of the box. With a stored width of
    // 100 and a box of 60, Left starts at 0, Center at 20 and Right at 40.
    const double share = _autoSize == AutoSize::Left ? 0 : _autoSize == AutoSize::Center ? 0.5 : 1;
    return {(_size.width() - width) * share, 0, width,
            (_isInput ? layout().size().height() : textHeight()) + 2 * GUTTER};
}

QPointF TextField::textOrigin() const
{
    const QRectF box = contentBounds();
    const auto lines = linesWithin(layout(), scrollV() - 1, box.height());
    const double spare = box.height() - 2 * GUTTER - (lines.back().box.bottom() - lines.front().box.top());
    const double share = _verticalAlign == VerticalAlign::Top ? 0 : _verticalAlign == VerticalAlign::Middle ? 0.5 : 1;

    // A line that is being typed slides to the left, so that the caret stays in view.
    const double caretX = showsCaret() ? layout().caretBox(caretIndex() + int(_composition.size())).x() : 0;
    // In a box 100 wide, 96 are free between the gutters. A caret at 120 slides the text by 24 and
    // so lands on the right gutter's edge.
    const double slide = std::max(caretX - (box.width() - 2 * GUTTER), 0.0);
    // Taking off the first visible line's top undoes the scrolling: a line at 28 gives an origin
    // of -26 and shows at 2.
    return {box.left() + GUTTER - slide, GUTTER + spare * share - lines.front().box.top()};
}

QRectF TextField::inkBounds() const
{
    const QRectF box = contentBounds();
    QRectF ink = _background || _border ? box : QRectF();
    if (text().isEmpty() && !showsCaret())
        return ink;

    QRectF letters;
    for (const auto& line : linesWithin(layout(), scrollV() - 1, box.height()))
        letters |= TextLayout::inkOf(line);
    letters.translate(textOrigin());
    // Sideways the letters end at the box, which hides the part of a line that has slid out. Above
    // and below they may reach beyond it.
    letters.setLeft(std::max(letters.left(), box.left()));
    letters.setRight(std::clamp(letters.right(), box.left(), box.right()));
    return ink | letters;
}

quint64 TextField::fingerprint() const
{
    Fingerprint print;
    print.add(layout().fingerprint(), contentBounds(), _verticalAlign, scrollV(), _background, _border);
    // The caret counts only while it shows, so its index makes no difference to a field without
    // the focus.
    if (showsCaret())
        print.add(caretBounds(), caretIndex(), textColor());
    return print.value();
}

void TextField::paint(QPainter& painter) const
{
    const QRectF box = contentBounds();
    if (_background)
        painter.fillRect(box, toQColor(*_background));
    if (_border) {
        painter.setPen(toQColor(*_border));
        // The pen is centred on its path, so half a unit inwards keeps a line of width 1 inside
        // the box.
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (showsCaret())
        painter.fillRect(caretBounds(), toQColor(textColor()));

    // Has to precede the translation, as the ink bounds are in the field's coordinates and the
    // lines in the layout's.
    painter.setClipRect(inkBounds());
    painter.translate(textOrigin());
    // Of a long history only the part on the screen is rastered.
    const QRectF wanted = painter.transform().inverted().mapRect(QRectF(painter.viewport()));
    for (const auto& line : linesWithin(layout(), scrollV() - 1, box.height())) {
        if (TextLayout::inkOf(line).intersects(wanted))
            layout().paintLine(painter, line);
    }
}

} // namespace kardelo
