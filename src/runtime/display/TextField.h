#pragma once

#include "runtime/display/Content.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/TextFormat.h"

namespace kardelo {

class FormattedText;
class TextLayout;

/// Plain text in a box, 100 by 100 at first. Sizes can be read right after any change.
/// An input field dispatches a bubbling `Event::CHANGE` after each edit by the user.
class TextField : public DisplayObject, private Content {
public:
    /// The edge that stays put while the box follows the text. With word wrap only the height follows.
    enum class AutoSize { None, Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };
    /// The margin between the box and the text, on every side.
    static constexpr double GUTTER = 2;

    TextField();
    ~TextField() override;

    const QString& text() const;
    /// All of the new text gets the default format.
    void setText(const QString& text);
    /// The added text gets the default format, and the rest keeps its formats.
    void appendText(const QString& text);
    void replaceText(int begin, int end, const QString& text);
    int length() const { return int(text().size()); }

    /// Has every property set. Setting merges, and affects only text that is set later.
    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const TextFormat& format);
    /// Merges into the present text: all of it, or from `begin` up to, not including, `end`. The range is clamped.
    void setTextFormat(const TextFormat& format);
    void setTextFormat(const TextFormat& format, int begin, int end);
    /// The format of one character; the default format where there is none.
    TextFormat getTextFormat(int index = 0) const;
    /// Of the present text and of later text.
    Color textColor() const { return *_defaultFormat.color; }
    void setTextColor(Color color);

    /// These size the box, not the letters; `setScale` and `scaleBy` do that.
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setSize(double width, double height);

    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize autoSize) { setOption(_autoSize, autoSize); }
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap) { setOption(_wordWrap, wrap); }
    VerticalAlign verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(VerticalAlign align) { setOption(_verticalAlign, align); }
    /// Text that is too large for a box of fixed size is drawn smaller, down to half its size.
    bool shrinkToFit() const { return _shrinkToFit; }
    void setShrinkToFit(bool shrink) { setOption(_shrinkToFit, shrink); }
    /// Without it every font name means the device's own font. It is on at first.
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool embed) { setOption(_embedFonts, embed); }
    /// A fill and a thin line for the box; none at first.
    void setBackground(std::optional<Color> color) { setOption(_background, color); }
    void setBorder(std::optional<Color> color) { setOption(_border, color); }

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    /// The box of one character in the field's coordinates; empty for a bad index.
    QRectF getCharBoundaries(int index) const;
    /// Whether some of the text does not fit into the box.
    bool isCutOff() const;
    /// The first line that shows, counted from 1.
    int scrollV() const { return std::min(_scrollV, maxScrollV()); }
    int maxScrollV() const;
    void setScrollV(int line) { setOption(_scrollV, std::max(line, 1)); }

    /// An input field takes the focus when it is pressed, and then the keyboard.
    bool isInput() const { return _isInput; }
    void setInput(bool input) { setOption(_isInput, input); }
    /// Whether the user can type line breaks.
    bool multiline() const { return _multiline; }
    void setMultiline(bool multiline) { _multiline = multiline; }
    /// How much the user can type; 0 sets no limit.
    int maxChars() const { return _maxChars; }
    void setMaxChars(int count) { _maxChars = count; }
    bool displayAsPassword() const { return _displayAsPassword; }
    void setDisplayAsPassword(bool masked) { setOption(_displayAsPassword, masked); }
    int caretIndex() const { return std::min(_caret, length()); }
    void setCaretIndex(int index) { setOption(_caret, std::clamp(index, 0, length())); }
    QRectF caretBounds() const;

    const Content* content() const override { return this; }

private:
    friend class Stage;
    friend class StageInput;

    template<class T>
    void setOption(T& option, const T& value)
    {
        if (std::exchange(option, value) != value)
            layoutChanged();
    }
    void layoutChanged();
    const TextLayout& layout() const;
    QPointF textOrigin() const;

    bool showsCaret() const { return _isInput && _isFocused; }
    void setFocused(bool focused);
    void placeCaret(QPointF point);
    void type(const QString& text);
    void compose(const QString& text);
    void pressKey(Key key);
    void edit(int begin, int end, const QString& text);
    void scrollToCaret();

    QRectF contentBounds() const override;
    QRectF inkBounds() const override;
    quint64 fingerprint() const override;
    void paint(QPainter& painter) const override;

    std::unique_ptr<FormattedText> _text;
    mutable std::unique_ptr<TextLayout> _layout;
    TextFormat _defaultFormat;
    QSizeF _size{100, 100};
    QString _composition;
    std::optional<Color> _background, _border;
    AutoSize _autoSize = AutoSize::None;
    VerticalAlign _verticalAlign = VerticalAlign::Top;
    int _scrollV = 1, _maxChars = 0, _caret = 0;
    bool _wordWrap = false, _shrinkToFit = false, _embedFonts = true;
    bool _isInput = false, _multiline = false, _displayAsPassword = false, _isFocused = false;
};

} // namespace kardelo
