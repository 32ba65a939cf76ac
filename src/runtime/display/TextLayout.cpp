/*
 * Shapes a formatted text and places its lines. The constructor cuts the text into paragraphs at
 * line breaks, breaks those into lines, shrinks them if asked and then aligns them, since
 * alignment needs the final widths. Glyphs stay shaped at full size: _scale is applied to the line
 * boxes and the painter, so widths and points are divided by it on the way into Qt's layout and
 * multiplied on the way out.
 */
#include "runtime/display/TextLayout.h"

#include "runtime/display/Fingerprint.h"
#include "runtime/display/Fonts.h"
#include "runtime/display/Paint.h"

#include <QPainter>

namespace kardelo {

namespace {

// As fractions of the font size. They put capitals and the body of Devanagari in the middle of the line.
constexpr double LINE_HEIGHT = 1.3;
constexpr double BASELINE = 1.0;

constexpr double SMALLEST_SCALE = 0.5;
constexpr double SHRINK_STEP = 0.04;
constexpr double UNLIMITED_WIDTH = 1e6;

// QFont wants a whole pixel size above zero, so this rounds and keeps to 1 to 1000; NaN fails the
// comparison and also gives 1.
int pixelSize(const TextFormat& format)
{
    return *format.size > 1 ? qRound(std::min(*format.size, 1000.0)) : 1;
}

QStringList familiesOf(const TextFormat& format, const TextLayout::Options& options, QStringView text)
{
    return Fonts::families(options.usesRegisteredFonts ? *format.font : QString(), text);
}

QFont fontOf(const TextFormat& format, const TextLayout::Options& options, QStringView text)
{
    QFont font(familiesOf(format, options, text));
    font.setPixelSize(pixelSize(format));
    font.setBold(*format.bold);
    font.setItalic(*format.italic);
    font.setUnderline(*format.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    if (*format.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, *format.letterSpacing);
    return font;
}

quint64 fingerprintOf(const FormattedText& text, const TextLayout::Options& options)
{
    Fingerprint print;
    print.add(text.text(), options.room.width(), options.room.height(), options.wraps, options.hugsText,
              options.shrinks);
    for (const auto& [begin, end, format] : text.runs()) {
        print.add(end, familiesOf(format, options, {}).first(), format.size, format.color, format.bold, format.italic,
                  format.underline, format.align, format.letterSpacing, format.leading);
    }
    return print.value();
}

} // namespace

TextLayout::TextLayout(const FormattedText& text, const TextFormat& fallback, const Options& options)
    : _options(options)
{
    const int length = int(text.text().size());
    // The <= gives an empty text one paragraph, and "a\n" two: 0 to 1 and the empty 2 to 2.
    for (int begin = 0; begin <= length;) {
        const int lineBreak = int(text.text().indexOf('\n', begin));
        const int end = lineBreak < 0 ? length : lineBreak;
        addParagraph(text, begin, end, fallback);
        begin = end + 1;
    }
    breakLines(text);
    if (options.shrinks)
        shrink(text);
    align(text, fallback);
    _fingerprint = Fingerprint().add(fingerprintOf(text, options), _scale, _size.height()).value();
}

void TextLayout::addParagraph(const FormattedText& text, int begin, int end, const TextFormat& fallback)
{
    // A QTextLayout can't be copied or moved, which a growing vector would need; a deque leaves
    // its elements in place.
    Paragraph& paragraph = _paragraphs.emplace_back();
    paragraph.layout.setText(text.text().mid(begin, end - begin));
    paragraph.offset = begin;
    paragraph.format = text.formatAt(begin) ? *text.formatAt(begin) : fallback;

    QList<QTextLayout::FormatRange> ranges;
    for (const auto& run : text.runs()) {
        // Runs are clipped to the paragraph and counted from its start: run 3 to 12 in paragraph 5
        // to 20 becomes start 0, length 7.
        const int from = std::max(run.begin, begin);
        const int to = std::min(run.end, end);
        if (from >= to)
            continue;
        QTextCharFormat format;
        format.setFont(fontOf(run.format, _options, paragraph.layout.text()));
        format.setForeground(toQColor(*run.format.color));
        ranges.append({from - begin, to - from, format});
    }

    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    // A text that may shrink does so rather than break a word.
    const auto wrapMode = _options.shrinks ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere;
    option.setWrapMode(_options.wraps ? wrapMode : QTextOption::NoWrap);

    paragraph.layout.setFont(fontOf(paragraph.format, _options, paragraph.layout.text()));
    paragraph.layout.setFormats(ranges);
    paragraph.layout.setTextOption(option);
    paragraph.layout.setCacheEnabled(true);
}

void TextLayout::breakLines(const FormattedText& text)
{
    // The old lines are handles into the layouts that beginLayout() resets, and addLine() builds
    // on _size, so both start afresh on each pass.
    _lines.clear();
    _size = {0, 0};
    for (Paragraph& paragraph : _paragraphs) {
        paragraph.layout.beginLayout();
        for (QTextLine line = paragraph.layout.createLine(); line.isValid(); line = paragraph.layout.createLine()) {
            // A room of 100 at scale 0.5 wraps at 200 unscaled pixels.
            line.setLineWidth(_options.wraps ? std::clamp(_options.room.width() / _scale, 1.0, UNLIMITED_WIDTH)
                                             : UNLIMITED_WIDTH);
            addLine(text, paragraph, line);
        }
        paragraph.layout.endLayout();
    }
}

void TextLayout::addLine(const FormattedText& text, const Paragraph& paragraph, QTextLine shaped)
{
    const int begin = paragraph.offset + shaped.textStart();
    int size = shaped.textLength() == 0 ? pixelSize(paragraph.format) : 1;
    for (const auto& run : text.runs()) {
        if (run.begin < begin + shaped.textLength() && run.end > begin)
            size = std::max(size, pixelSize(run.format));
    }

    // With size 20, leading 4 and scale 0.5 the first box spans 0 to 13 and the second 15 to 28.
    const double top = _lines.empty() ? 0 : _size.height() + *paragraph.format.leading * _scale;
    const QRectF box(0, top, shaped.naturalTextWidth() * _scale, size * LINE_HEIGHT * _scale);
    // Puts the baseline at y 0, where paintLine() moves the painter's origin.
    shaped.setPosition({0, -shaped.ascent()});
    _lines.push_back({shaped, paragraph.offset, box});
    _size = {std::max(_size.width(), box.width()), box.bottom()};
}

void TextLayout::shrink(const FormattedText& text)
{
    // A single line may stand out above and below: it is never clipped there.
    const auto fits = [this] {
        return _size.width() <= _options.room.width() + 0.01 &&
               (_lines.size() == 1 || _size.height() <= _options.room.height());
    };
    while (!fits() && _scale > SMALLEST_SCALE) {
        const bool isOneLine = !_options.wraps && _lines.size() == 1;
        // One unwrapped line scales in proportion: 250 in a room of 200 gives 0.8 at once.
        // Otherwise line breaks may move with the scale, so it goes down in steps, stopping at
        // SMALLEST_SCALE even if the text still doesn't fit.
        _scale = isOneLine ? _scale * _options.room.width() / _size.width() : _scale - SHRINK_STEP;
        _scale = std::max(SMALLEST_SCALE, _scale);
        breakLines(text);
    }
}

void TextLayout::align(const FormattedText& text, const TextFormat& fallback)
{
    const double width = _options.hugsText ? _size.width() : _options.room.width();
    for (Line& line : _lines) {
        const TextFormat* format = text.formatAt(line.offset);
        const TextAlign align = *(format ? *format : fallback).align;
        const double share = align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
        // A centred line of 60 in a width of 100 starts at 20; one wider than the room starts at
        // 0.
        line.box.moveLeft(std::max(width - line.box.width(), 0.0) * share);
    }
}

const TextLayout::Line& TextLayout::lineOf(int index) const
{
    const auto begin = [](const Line& line) { return line.offset + line.shaped.textStart(); };
    // Finds the last line that starts at or before the index. The first line starts at 0, so
    // clamping keeps the step back inside the list. With starts 0, 5 and 9, index 5 gives the
    // second line.
    return *(std::ranges::upper_bound(_lines, std::max(index, 0), {}, begin) - 1);
}

double TextLayout::xOf(const Line& line, int index) const
{
    const int inParagraph = std::min(index - line.offset, line.shaped.textStart() + line.shaped.textLength());
    return line.box.left() + line.shaped.cursorToX(inParagraph) * _scale;
}

QRectF TextLayout::caretBox(int index) const
{
    const Line& line = lineOf(index);
    return {xOf(line, index), line.box.top(), 0, line.box.height()};
}

QRectF TextLayout::characterBox(int index) const
{
    QRectF box = caretBox(index);
    // Both edges use the same line, so a character before a wrap ends there. In right-to-left
    // letters the next caret lies to the left, hence normalized().
    box.setRight(xOf(lineOf(index), index + 1));
    return box.normalized();
}

int TextLayout::indexAt(QPointF point) const
{
    // A point in the leading between two lines goes to the lower one, and a point under the text
    // to the last.
    const auto below = std::ranges::find_if(_lines, [&](const Line& line) { return point.y() < line.box.bottom(); });
    const Line& line = below == _lines.end() ? _lines.back() : *below;
    return line.offset + line.shaped.xToCursor((point.x() - line.box.left()) / _scale);
}

QRectF TextLayout::inkOf(const Line& line)
{
    const double margin = line.box.height() / 5;
    return line.box.adjusted(-margin, -margin, margin, margin);
}

void TextLayout::paintLine(QPainter& painter, const Line& line) const
{
    painter.save();
    // The box is already scaled, so the move comes before scale().
    painter.translate(line.box.left(), line.box.top() + line.box.height() * BASELINE / LINE_HEIGHT);
    painter.scale(_scale, _scale);
    line.shaped.draw(&painter, {});
    painter.restore();
}

} // namespace kardelo
