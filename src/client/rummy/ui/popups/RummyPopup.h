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

    void show() override;

protected:
    /// Where most enlarged popups stand, in shares of the screen's width and height.
    static constexpr QPointF USUAL_PLACE{0.15, 0.1};

    /// The class of that linkage name in the loaded bundles; empty when there is none.
    static Ref<ClipClass> bundled(const QString& linkageName);

    void playAnim() override { afterAnimComplete(); }
    /// Removes the popup. For a subclass whose own closing animation has ended.
    void skipCloseAnim() { Popup::playCloseAnim(); }

    /// For a close button that is heard.
    void closeWithSound();
    /// Raises a bubbling `GameEvent` whose whole argument is the name of a control.
    void raiseForControl(const QString& type, const QString& control);

    Ref<MovieClip> clip() const { return _display.cast<MovieClip>(); }
    /// Listens for taps on a child of the clip, named by its dotted path.
    template<class Owner, class Handler>
    void onTap(const QString& path, Owner* owner, Handler handler)
    {
        _display->child(path)->addEventListener(PointerEvent::TAP, owner, handler);
    }
    /// Writes the language's text into a field, a button or the fields of a clip, named by its dotted path.
    void localise(const QString& path, const QString& key) const;

    /// Puts the origin at shares of the screen's width and height.
    void placeAtShareOfScreen(QPointF share);
    /// For a clip that is drawn around its origin.
    void placeAtScreenCenter() { placeAtShareOfScreen({0.5, 0.5}); }
    /// For a clip that is designed small: enlarges it, places it, and centres it across.
    void placeEnlarged(QPointF share = USUAL_PLACE);
    /// For a clip that is drawn in the coordinates of the design: centres the design on a screen of another shape.
    void centerDesignOnScreen();
    /// Has the clip moved sideways inside the popup, to the middle of the screen, once the popup has its final scale.
    void centerAcrossWhenShown() { _centersAcross = true; }

private:
    void centerDisplayAcross();

    bool _centersAcross = false;
};

} // namespace kardelo
