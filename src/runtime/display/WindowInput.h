#pragma once

#include <QPointF>

#include <optional>

class QEvent;
class QInputMethodQueryEvent;
class QKeyEvent;
class QMouseEvent;
class QTouchEvent;

namespace kardelo {

class StageInput;

/// Translates a window's mouse, touch, key and input-method events for the stage.
class WindowInput {
public:
    /// Returns whether the event was one of those.
    bool handle(QEvent& event, StageInput& input);

private:
    /// The first finger, which is the pointer, and what has happened since it came down.
    struct Touch {
        int id;
        QPointF start;
        quint64 startTime;
        qsizetype mostFingers = 1;
        bool hasTravelled = false;
    };

    static void handleMouse(const QMouseEvent& event, StageInput& input);
    static void handleKey(const QKeyEvent& event, StageInput& input);
    static void answer(QInputMethodQueryEvent& query, const StageInput& input);
    void handleTouch(const QTouchEvent& event, StageInput& input);
    void endTouch(QPointF point, quint64 time, StageInput& input);

    std::optional<Touch> _touch;
};

} // namespace kardelo
