#pragma once

#include "runtime/display/FormattedText.h"

#include <QTextLayout>

#include <deque>

namespace kardelo {

/// A text, shaped and broken into lines. It measures the same at every screen density.
///
/// A line's height follows from the size of its letters alone, so that Hindi and English share one baseline.
class TextLayout {
public:
    struct Options {
        /// What lines are wrapped to, aligned in and shrunk to.
        QSizeF room;
        bool wraps = false;
        /// The lines are aligned with each other instead of with the room.
        bool hugsText = false;
        bool shrinks = false;
        bool usesRegisteredFonts = true;
    };

    struct Line {
        QTextLine shaped;
        /// Where the line's paragraph begins in the text.
        int offset;
        QRectF box;
    };

    /// `fallback` gives an empty line its height.
    TextLayout(const FormattedText& text, const TextFormat& fallback, const Options& options);

    /// There is always at least one.
    const std::vector<Line>& lines() const { return _lines; }
    QSizeF size() const { return _size; }
    quint64 fingerprint() const { return _fingerprint; }

    /// The place before a character, as high as its line and without width.
    QRectF caretBox(int index) const;
    QRectF characterBox(int index) const;
    int indexAt(QPointF point) const;

    /// A line's box together with what marks and slanted letters may add.
    static QRectF inkOf(const Line& line);
    void paintLine(QPainter& painter, const Line& line) const;

private:
    struct Paragraph {
        QTextLayout layout;
        int offset = 0;
        TextFormat format;
    };

    void addParagraph(const FormattedText& text, int begin, int end, const TextFormat& fallback);
    void breakLines(const FormattedText& text);
    void addLine(const FormattedText& text, const Paragraph& paragraph, QTextLine shaped);
    void shrink(const FormattedText& text);
    void align(const FormattedText& text, const TextFormat& fallback);
    const Line& lineOf(int index) const;
    double xOf(const Line& line, int index) const;

    Options _options;
    std::deque<Paragraph> _paragraphs;
    std::vector<Line> _lines;
    QSizeF _size;
    double _scale = 1;
    quint64 _fingerprint = 0;
};

} // namespace kardelo
