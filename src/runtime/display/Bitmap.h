#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/display/Content.h"

namespace kardelo {

/// Shows a picture, on whole pixels of the screen.
class Bitmap : public DisplayObject, private Content {
public:
    explicit Bitmap(const Ref<BitmapData>& bitmapData = {}, bool smoothing = true);

    Ref<BitmapData> bitmapData() const { return _bitmapData; }
    void setBitmapData(const Ref<BitmapData>& bitmapData);
    /// Whether the picture is smoothed when it is scaled or turned.
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smoothing);

    const Content* content() const override { return _bitmapData ? this : nullptr; }

private:
    QRectF contentBounds() const override { return _bitmapData->rect(); }
    quint64 fingerprint() const override;
    void paint(QPainter& painter) const override;

    Ref<BitmapData> _bitmapData;
    bool _smoothing;
};

} // namespace kardelo
