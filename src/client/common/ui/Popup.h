#pragma once

#include "runtime/core/Value.h"
#include "runtime/display/Sprite.h"

namespace kardelo {

/// The base of every popup. `PopupController` shows it; it is shown once, and ends by dispatching `CLOSE` on itself.
///
/// A subclass hands its display to `loadCompleteListener`, and may do so in its constructor: nothing is shown before
/// the popup is added to the controller. Calling `close` there is safe as well, since it only leaves a note.
class Popup : public Sprite {
public:
    static constexpr auto CLOSE = "close";

    enum Status {
        STATUS_NOT_INITED = 0,
        STATUS_LOADING_DISPLAY = 1,
        STATUS_DISPLAY_LOADED = 2,
        STATUS_WAITING_IN_QUEUE = 4,
        STATUS_PLAYING_TWEEN = 5,
        STATUS_ON_STAGE = 6,
        STATUS_CLOSING = 7,
        STATUS_CLOSED = 8,
    };

    /// A modal popup dims the screen behind it and takes the keyboard focus.
    explicit Popup(bool modal = true) : _modal(modal) {}

    /// Opens the popup, if it has its display and stands in the popup layer.
    virtual void show();
    /// Closes the popup. One that has not finished opening closes as soon as it has.
    virtual void close();

    Status status() const { return _status; }
    /// Whether the queue goes on while this popup is open.
    bool nonBlocker() const { return _nonBlocker; }

protected:
    /// Where a display is downloaded from: a class of a movie or, without a class name, the whole movie.
    struct Source {
        QString url;
        QString className;
    };
    explicit Popup(Source source, bool modal = true);

    // The steps of a popup's life, in their order. An override ends in the base step, at once or after its animation;
    // only `playAnim` may go straight to `afterAnimComplete` instead.

    /// Takes the display as a hidden child.
    virtual void loadCompleteListener(const Ref<Sprite>& display, const Value& data = {});
    virtual void afterLoadComplete();
    /// Centres the display on the nominal stage.
    virtual void playAnim();
    virtual void afterAnimComplete();
    /// Removes the dim layer and the display, and dispatches `CLOSE`.
    virtual void playCloseAnim();

    /// Centres the whole popup on the nominal stage.
    void alignDisplayBeforeTween();

    bool _modal;
    Ref<Sprite> _display;
    /// The dim layer, once a modal popup is shown.
    Ref<Sprite> _overlay;
    QString _url;
    QString _className;
    bool _nonBlocker = false;
    bool _containerReady = false;
    /// When off, `close` skips `playCloseAnim`.
    bool _showAnim = true;
    bool _requestedToClose = false;
    Status _status = STATUS_NOT_INITED;

private:
    friend class PopupController;

    void setContainerReady(bool ready) { _containerReady = ready; }
    void requestDisplay();
    void onDisplayFailed();
    void addOverlay();
    void dismiss();
};

} // namespace kardelo
