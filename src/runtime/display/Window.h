#pragma once

#include <QString>

#include <memory>

class QWindow;

namespace kardelo {

/// Shows the stage on the desktop, at the stage's size, and feeds it with mouse, touch and keyboard.
/// It opens when it is made. Closing it ends the application, and minimising it deactivates the application.
class Window {
public:
    explicit Window(const QString& title);
    ~Window();

    QWindow& native();

private:
    class Surface;

    std::unique_ptr<Surface> _surface;
};

} // namespace kardelo
