#pragma once

#include "runtime/display/Sprite.h"

namespace kardelo {

struct HttpResponse;

/// Fetches one picture and shows it. When the picture cannot be had, the loader quietly stays empty.
class ImageLoader : public Sprite {
public:
    static constexpr auto IMAGE_LOADED = "ImageLoaded";

    /// With `resize`, the picture is stretched to the whole pixels of the given size. Without a path nothing loads.
    explicit ImageLoader(double width = 0, double height = 0, const QString& path = {}, bool resize = true);

    /// For the creator's own use.
    int index = 0;

private:
    void show(const HttpResponse& response);

    double _targetWidth;
    double _targetHeight;
    bool _resize;
};

} // namespace kardelo
