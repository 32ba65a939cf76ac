#pragma once

#include "client/common/ui/Popup.h"
#include "runtime/art/ClipClass.h"
#include "runtime/display/Button.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace kardelo {

/// The base of the game's popups: its designed clip is made at once, and it opens without moving. Each places itself.
class RummyPopup : public Popup {
public:
    /// Without a class the popup has no display, and is never shown.
    explicit RummyPopup(const Ref<ClipClass>& displayClass = nullptr, bool modal = true);

protected:
    /// The class of that linkage name in the loaded bundles; empty when there is none.
    static Ref<ClipClass> bundled(const QString& linkageName);

    void playAnim() override { afterAnimComplete(); }
    /// Removes the popup. For a subclass whose own closing animation has ended.
    void skipCloseAnim() { Popup::playCloseAnim(); }

    Ref<MovieClip> clip() const { return _display.cast<MovieClip>(); }
    /// Listens for taps on a child of the clip, named by its dotted path.
    template<class Owner, class Handler>
    void onTap(const QString& path, Owner* owner, Handler handler)
    {
        _display->child(path)->addEventListener(PointerEvent::TAP, owner, handler);
    }
    /// Writes the language's text into a field, a button or the fields of a clip, named by its dotted path.
    void localise(const QString& path, const QString& key) const;

    /// For a clip that is drawn around its origin.
    void placeAtScreenCenter();
    /// For a clip that is drawn in the coordinates of the design: centres the design on a screen of another shape.
    void centerDesignOnScreen();
    /// Moves the clip sideways inside the popup, to the middle of the screen. Call it once the popup is shown.
    void centerDisplayAcross();
};

} // namespace kardelo
