#pragma once

#include "runtime/core/Static.h"

#include <QPointF>

namespace kardelo {

class Stage;

/// The device's screen size, and the factors that fit the design to it. The factors are fixed by `initialize`.
class PlatformDetails : public Object, public Singleton<PlatformDetails> {
public:
    static constexpr double DESIGN_WIDTH = 960;
    static constexpr double DESIGN_HEIGHT = 640;

    explicit PlatformDetails(Token) {}

    void initialize(const Ref<Stage>& stage, double designWidth, double designHeight);

    double widthScale() const { return _widthScale; }
    double heightScale() const { return _heightScale; }
    /// At this scale the design fits wholly on the screen.
    double minimumScale() const { return std::min(_widthScale, _heightScale); }
    /// At this scale the design covers the whole screen.
    double maximumScale() const { return std::max(_widthScale, _heightScale); }
    double fillScale() const { return 1 / minimumScale(); }
    /// The screen's diagonal in inches.
    double screenSize() const { return _screenSize; }

    /// Read afresh at every call. Until `initialize`, the screen is as large as the design.
    double screenWidth() const;
    double screenHeight() const;
    /// Where the design's top left corner lies when the design fits the screen and is centred on it.
    QPointF centeredDesignOrigin() const;

private:
    WeakRef<Stage> _stage;
    double _widthScale = 1;
    double _heightScale = 1;
    double _screenSize = 0;
};

} // namespace kardelo
