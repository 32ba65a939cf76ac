#include "runtime/display/Window.h"

#include "runtime/core/Application.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/display/TextField.h"
#include "runtime/display/WindowInput.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPaintEvent>
#include <QPainter>
#include <QRasterWindow>

namespace kardelo {

namespace {

/// The region in other units, rounded outwards and then widened by a margin.
QRegion scaled(const QRegion& region, double factor, int margin)
{
    QRegion result;
    for (const QRect& rect : region)
        result += Matrix::scaling(factor, factor)
                      .map(QRectF(rect))
                      .toAlignedRect()
                      .adjusted(-margin, -margin, margin, margin);
    return result;
}

} // namespace

/// The native window. It paints only after the stage has reported a change, and then only the pixels that differ.
class Window::Surface : public QRasterWindow {
public:
    explicit Surface(const QString& title) : _stage(Stage::getInstance())
    {
        setTitle(title);
        followStageSize();
        _stage->setOnChange([this] {
            if (!std::exchange(_isStale, true))
                requestUpdate();
        });
    }

    ~Surface() override
    {
        if (_stage)
            _stage->setOnChange({});
    }

protected:
    bool event(QEvent* event) override
    {
        bool isHandled = false;
        if (_stage)
            EventLoop::runTurn([&] { isHandled = handle(*event); });
        return isHandled || QRasterWindow::event(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (!_stage)
            return;
        EventLoop::runTurn([&] {
            catchUp();
            QPainter painter(this);
            painter.scale(1 / _scale, 1 / _scale);
            _renderer.paint(painter, scaled(event->region(), _scale, 0));
        });
    }

private:
    bool handle(QEvent& event)
    {
        switch (event.type()) {
        case QEvent::UpdateRequest:
            catchUp();
            followStageSize();
            followFocus();
            return false;
        case QEvent::Close:
            Application::exit();
            return false;
        case QEvent::WindowStateChange:
            // A window that only loses the focus is still in sight, unlike an application in a phone's background.
            windowStates().testFlag(Qt::WindowMinimized) ? Application::deactivate() : Application::activate();
            return false;
        default:
            if (!_input.handle(event, _stage->input()))
                return false;
            followPointer();
            return true;
        }
    }

    /// Looks at the stage if it has changed, and marks what differs for painting.
    void catchUp()
    {
        if (!_isStale && _scale == devicePixelRatio())
            return;
        _scale = devicePixelRatio();
        const QRegion damage = _renderer.update(*_stage, _scale);
        _isStale = false;
        // At a fractional scale the window system rounds the region once more; the margin makes up for that.
        if (!damage.isEmpty())
            update(scaled(damage, 1 / _scale, 1) & QRect({}, size()));
    }

    void followStageSize()
    {
        const QSize wanted(_stage->stageWidth(), _stage->stageHeight());
        if (wanted == maximumSize())
            return;
        setMinimumSize(wanted);
        setMaximumSize(wanted);
        resize(wanted);
    }

    void followPointer()
    {
        const StageInput& input = _stage->input();
        const auto shape = input.isOverButton() ? Qt::PointingHandCursor : Qt::ArrowCursor;
        if (shape != cursor().shape())
            setCursor(shape);
    }

    void followFocus()
    {
        const auto field = _stage->input().editedField();
        const bool hasMoved = std::exchange(_editedField, field) != field;
        QInputMethod* method = QGuiApplication::inputMethod();
        if (hasMoved)
            method->reset();
        if (hasMoved || field)
            method->update(Qt::ImEnabled | Qt::ImHints | Qt::ImCursorRectangle);
        if (hasMoved)
            method->setVisible(bool(field));
    }

    WeakRef<Stage> _stage;
    WeakRef<TextField> _editedField;
    Renderer _renderer;
    WindowInput _input;
    double _scale = 1;
    bool _isStale = true;
};

Window::Window(const QString& title) : _surface(std::make_unique<Surface>(title))
{
    _surface->show();
}

Window::~Window() = default;

QWindow& Window::native()
{
    return *_surface;
}

} // namespace kardelo
