// How a text field answers the keyboard.

#include "runtime/display/TextField.h"
#include "runtime/display/TextLayout.h"

#include <QTextBoundaryFinder>

namespace kardelo {

namespace {

/// The place one letter further, where a letter includes its marks.
int step(const QString& text, int index, bool forwards)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    letters.setPosition(index);
    const int next = int(forwards ? letters.toNextBoundary() : letters.toPreviousBoundary());
    // The finder answers -1 when there is no further boundary. The index then stays, which makes
    // Delete at the end an empty edit.
    return next < 0 ? index : next;
}

/// Erasing backwards takes a single character, so that a wrong vowel sign does not cost the whole syllable.
int previousCharacter(const QString& text, int index)
{
    // A character outside the basic plane takes two units, so from 5 the step goes to 3. At 0 the
    // result stays 0.
    return std::max(index - (index >= 2 && text[index - 1].isLowSurrogate() ? 2 : 1), 0);
}

} // namespace

void TextField::setFocused(bool focused)
{
    // An unfinished composition is dropped, not typed. The change of `_isFocused` then renews the
    // layout.
    _composition.clear();
    setOption(_isFocused, focused);
}

void TextField::placeCaret(QPointF point)
{
    setCaretIndex(layout().indexAt(point - textOrigin()));
}

void TextField::compose(const QString& text)
{
    setOption(_composition, text);
}

void TextField::type(const QString& text)
{
    QString typed = text;
    typed.removeIf([this](QChar character) {
        return character.category() == QChar::Other_Control && !(character == '\n' && _multiline);
    });
    if (_maxChars > 0) {
        // With a limit of 10 and 8 characters present, "abc" becomes "ab". Text set by code may
        // already exceed the limit, hence the 0.
        typed.truncate(std::max(_maxChars - length(), 0));
        // The cut may have split a surrogate pair, and half a character must not remain.
        if (!typed.isEmpty() && typed.back().isHighSurrogate())
            typed.chop(1);
    }
    edit(caretIndex(), caretIndex(), typed);
}

void TextField::pressKey(Key key)
{
    const int caret = caretIndex();
    switch (key) {
    case Key::Enter:
        // In a field of one line `type` removes the break, and nothing happens.
        return type("\n");
    case Key::Backspace:
        return edit(previousCharacter(text(), caret), caret, {});
    case Key::Delete:
        return edit(caret, step(text(), caret, true), {});
    case Key::Left:
    case Key::Right:
        setCaretIndex(step(text(), caret, key == Key::Right));
        return scrollToCaret();
    case Key::Home:
    case Key::End:
        setCaretIndex(key == Key::Home ? 0 : length());
        return scrollToCaret();
    default:
        return;
    }
}

void TextField::edit(int begin, int end, const QString& text)
{
    if (begin == end && text.isEmpty())
        return;
    replaceText(begin, end, text);
    setCaretIndex(begin + int(text.size()));
    scrollToCaret();
    // Sent last, so listeners find text, caret and scrolling settled.
    dispatchEvent(Event(Event::CHANGE, true));
}

void TextField::scrollToCaret()
{
    while (scrollV() > 1 && caretBounds().top() < 0)
        setScrollV(scrollV() - 1);
    while (scrollV() < maxScrollV() && caretBounds().bottom() > contentBounds().bottom() + GUTTER)
        setScrollV(scrollV() + 1);
}

} // namespace kardelo
