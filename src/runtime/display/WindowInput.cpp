/*
 * Turns window events into calls on the stage's input. Mouse, key and input-method events pass
 * through one at a time, while touches share _touch, which lasts from the first finger's press
 * until that finger lifts or the touch is cancelled. endTouch() then decides whether it was a
 * two-finger tap. Input-method queries go the other way and are answered from the edited field.
 */
#include "runtime/display/WindowInput.h"

#include "runtime/display/StageInput.h"
#include "runtime/display/TextField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace kardelo {

namespace {

// In milliseconds, like Qt's event timestamps.
constexpr quint64 LONGEST_TWO_FINGER_TAP = 500;
// Horizontal and vertical distance added up: 15 across and 10 down make 25, which is too far.
constexpr double FARTHEST_TWO_FINGER_TAP = 24;

Key keyOf(int code)
{
    constexpr std::pair<int, Key> KEYS[] = {
        {Qt::Key_Return, Key::Enter}, {Qt::Key_Enter, Key::Enter},         {Qt::Key_Escape, Key::Escape},
        {Qt::Key_Tab, Key::Tab},      {Qt::Key_Backspace, Key::Backspace}, {Qt::Key_Delete, Key::Delete},
        {Qt::Key_Left, Key::Left},    {Qt::Key_Right, Key::Right},         {Qt::Key_Home, Key::Home},
        {Qt::Key_End, Key::End},
    };
    const auto* found = std::ranges::find(KEYS, code, &std::pair<int, Key>::first);
    // A key outside the table still reaches the stage as Key::Other, along with its text.
    return found == std::end(KEYS) ? Key::Other : found->second;
}

} // namespace

bool WindowInput::handle(QEvent& event, StageInput& input)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        handleMouse(static_cast<QMouseEvent&>(event), input);
        return true;
    case QEvent::Leave:
        input.leave();
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        handleTouch(static_cast<QTouchEvent&>(event), input);
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        handleKey(static_cast<QKeyEvent&>(event), input);
        return true;
    case QEvent::InputMethod: {
        const auto& text = static_cast<QInputMethodEvent&>(event);
        input.inputText(text.commitString(), text.preeditString());
        return true;
    }
    case QEvent::InputMethodQuery:
        answer(static_cast<QInputMethodQueryEvent&>(event), input);
        return true;
    default:
        return false;
    }
}

// A right click does the same as a two-finger tap: on release, and not while the pointer is down.
void WindowInput::handleMouse(const QMouseEvent& event, StageInput& input)
{
    const bool isPress = event.type() == QEvent::MouseButtonPress;
    if (event.type() == QEvent::MouseMove)
        input.move(event.position());
    else if (event.button() == Qt::LeftButton && isPress)
        input.press(event.position());
    else if (event.button() == Qt::LeftButton)
        input.release(event.position());
    else if (event.button() == Qt::RightButton && !isPress && !input.isDown())
        input.twoFingerTap(event.position());
}

void WindowInput::handleTouch(const QTouchEvent& event, StageInput& input)
{
    if (event.type() == QEvent::TouchBegin && !event.points().isEmpty()) {
        const QEventPoint& first = event.points().first();
        _touch = Touch{first.id(), first.position(), event.timestamp()};
        input.press(first.position());
    }
    if (!_touch)
        return;

    // Further fingers join in later events, so each event is counted; the highest count stays when
    // one lifts.
    _touch->mostFingers = std::max(_touch->mostFingers, event.pointCount());
    if (event.type() == QEvent::TouchCancel) {
        input.cancelTap();
        // Marked as travelled so that endTouch() can't take it for a two-finger tap.
        _touch->hasTravelled = true;
        return endTouch(input.position(), event.timestamp(), input);
    }
    for (const QEventPoint& point : event.points()) {
        if (point.id() != _touch->id)
            continue;
        // Once set, this stays, even if the finger comes back.
        if ((point.position() - _touch->start).manhattanLength() > FARTHEST_TWO_FINGER_TAP)
            _touch->hasTravelled = true;
        // endTouch() empties _touch, so the loop must not go on. Fingers still down are then
        // ignored until the next TouchBegin.
        if (point.state() == QEventPoint::Released)
            return endTouch(point.position(), event.timestamp(), input);
        if (point.state() == QEventPoint::Updated)
            input.move(point.position());
    }
}

void WindowInput::endTouch(QPointF point, quint64 time, StageInput& input)
{
    const Touch touch = *std::exchange(_touch, std::nullopt);
    if (touch.mostFingers > 1)
        input.cancelTap();
    input.release(point);
    // Two fingers within 300 ms count; a third finger at any moment rules it out.
    if (touch.mostFingers == 2 && !touch.hasTravelled && time - touch.startTime <= LONGEST_TWO_FINGER_TAP)
        input.twoFingerTap(touch.start);
    input.leave();
}

// Paste goes in as text instead of through keyDown(), though releasing its keys still calls
// keyUp().
void WindowInput::handleKey(const QKeyEvent& event, StageInput& input)
{
    if (event.type() == QEvent::KeyRelease)
        input.keyUp(keyOf(event.key()), event.text());
    else if (event.matches(QKeySequence::Paste))
        input.inputText(QGuiApplication::clipboard()->text());
    else
        input.keyDown(keyOf(event.key()), event.text());
}

void WindowInput::answer(QInputMethodQueryEvent& query, const StageInput& input)
{
    const auto field = input.editedField();
    // With no field being edited, this is the one value answered.
    query.setValue(Qt::ImEnabled, bool(field));
    if (!field)
        return;
    const auto secret = Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    query.setValue(Qt::ImHints, int(field->displayAsPassword() ? secret : Qt::ImhNone));
    query.setValue(Qt::ImCursorRectangle, field->globalMatrix().map(field->caretBounds()));
}

} // namespace kardelo
