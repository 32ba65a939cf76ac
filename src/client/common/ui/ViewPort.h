#pragma once

#include "client/common/OrvaneGlobal.h"
#include "runtime/display/Sprite.h"

namespace kardelo {

/// The display root: six layers in a fixed order, and a version label on the stage.
class ViewPort : public Object {
public:
    static constexpr int ZOOM_STEP_MIN = 0;
    static constexpr int ZOOM_STEP_MAX = 4;

    /// With `addOverlayMask`, the game overlay takes the taps of the whole rectangle until its input is switched off.
    explicit ViewPort(const Ref<Sprite>& parent,
                      const QRectF& rect = QRectF(0, 0, OrvaneGlobal::STAGE_WIDTH, OrvaneGlobal::STAGE_HEIGHT),
                      bool addOverlayMask = true);

    /// The root of the layers. It takes no input until the start-up steps have ended.
    const Ref<Sprite>& container() const { return _container; }

    const Ref<Sprite>& gameContainer() const { return _gameContainer; }
    const Ref<Sprite>& gameOverlay() const { return _gameOverlay; }
    const Ref<Sprite>& hudContainer() const { return _hudContainer; }
    const Ref<Sprite>& popupContainer() const { return _popupContainer; }
    const Ref<Sprite>& tooltipContainer() const { return _tooltipContainer; }
    const Ref<Sprite>& topMostContainer() const { return _topMostContainer; }

    QPointF offset() const { return _offset; }
    QPointF overlayMousePos() const { return _gameOverlay->mousePosition(); }

    /// The factor that was last applied to the game layer; not its total scale.
    double zoom() const { return _zoom; }
    void setZoom(double factor);
    int zoomStep() const { return _zoomStep; }
    /// Each step up zooms out. A step outside the range is ignored.
    void setZoomStep(int step);

private:
    Ref<Sprite> addLayer(const QString& name);

    Ref<Sprite> _container = make<Sprite>();
    Ref<Sprite> _gameContainer = addLayer("gameContainer");
    Ref<Sprite> _gameOverlay = addLayer("gameOverlay");
    Ref<Sprite> _hudContainer = addLayer("hudContainer");
    Ref<Sprite> _popupContainer = addLayer("popupContainer");
    Ref<Sprite> _tooltipContainer = addLayer("tooltipContainer");
    Ref<Sprite> _topMostContainer = addLayer("topMostContainer");
    QPointF _offset;
    double _zoom = 1;
    int _zoomStep = ZOOM_STEP_MIN;
};

} // namespace kardelo
