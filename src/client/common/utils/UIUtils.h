#pragma once

#include "runtime/core/Callback.h"
#include "runtime/display/ColorTransform.h"

namespace kardelo {

class BitmapMovieClip;
class DisplayObject;
class MovieClip;
class Sprite;

/// Playing a clip to its end, greying a control out, and fitting a display into a box. Errors are logged, not thrown.
class UIUtils {
public:
    /// Plays from the present frame and stops on the last one after `loops` passes; 0 means one pass, too.
    static void playAnim(const Ref<MovieClip>& mc, int loops = 0, Callback<> callback = {},
                         bool autoRemoveFromParent = false);
    /// The same for a bitmap clip, except that it is not started.
    static void playBitmapAnim(const Ref<BitmapMovieClip>& mc, int loops = 0, Callback<> callback = {},
                               bool autoRemoveFromParent = false);

    /// Switches a control's input. Off, it is recoloured (grey by default); either way it loses its other filters.
    static void enableDisplay(const Ref<DisplayObject>& disp, bool val, double brightness = 0, double contrast = 0,
                              double hue = 0, double saturation = -100);
    /// Replaces all filters of the object.
    static void addAdjustColorFilter(const Ref<DisplayObject>& disp, double brightness = 0, double contrast = 0,
                                     double hue = 0, double saturation = 0);
    /// A tint between two tints.
    static ColorTransform interpolateColor(Color color1, double alpha1, Color color2, double alpha2, double ratio);

    /// Adds a display to a parent, centred in a box at the parent's origin, and scaled down if it is larger.
    static void addAndAligh(const Ref<DisplayObject>& disp, const Ref<Sprite>& parent, double maxWidth = -1,
                            double maxHeight = -1, bool removeChildren = true);
    /// The same for an asset of the settings, once it has arrived.
    static void loadAddAligh(const QString& assetId, const Ref<Sprite>& parent, double maxWidth, double maxHeight,
                             bool removeChildren = true);
    /// Brings the longer side to its maximum; the other side may exceed its own.
    static void scaleDisplayObjectWithAspRatio(const Ref<DisplayObject>& disp, double maxWidth, double maxHeight);
};

} // namespace kardelo
