#pragma once

#include "client/common/interfaces/ITimerListener.h"
#include "client/common/ui/Popup.h"
#include "runtime/core/Static.h"

#include <deque>

namespace kardelo {

/// Puts popups on the popup layer, at once or through a queue, and owns them until they close.
class PopupController : public Object, public ITimerListener, public Singleton<PopupController> {
public:
    static constexpr Milliseconds DELAY_BETWEEN_POPUPS = 200;
    /// How long a popup may stay unseen once its turn has come: without a display, and while one is downloaded.
    static constexpr Milliseconds DISPLAY_TIMEOUT = 2'000;
    static constexpr Milliseconds DOWNLOAD_TIMEOUT = 60'000;

    explicit PopupController(Token) {}

    void initialize();

    /// An immediate popup is shown on top of all others. Any other waits until no blocking popup is open.
    void add(const Ref<Popup>& popup, bool immediate = false);
    /// Closes the open popups. Those that wait go on waiting.
    void closeAllPopups();

    /// Keeps every new popup back, immediate or not, until `release`.
    void hold() { _isHeld = true; }
    /// Lets the queue go on, and makes the calls that have waited, in their order.
    void release();
    /// Calls at once, or at the release. For popups that cannot even be made while they are held back.
    void whenReleased(Callback<> raisePopup);

    /// From bottom to top.
    std::vector<Ref<Popup>> activePopups() const;

    void timerListener(Milliseconds time) override;

private:
    struct ActivePopup {
        Ref<Popup> popup;
        /// By the clock that never goes back.
        Milliseconds since;
    };

    void showPopup(const Ref<Popup>& popup);
    void forget(const Ref<Popup>& popup);
    void dropUnseenPopups();
    static bool isHopeless(const ActivePopup& active);

    bool _initialized = false;
    bool _isHeld = false;
    std::vector<Callback<>> _heldCalls;
    std::deque<Ref<Popup>> _queue;
    std::vector<ActivePopup> _activePopups;
    Milliseconds _lastPopupCloseTime = 0;
};

} // namespace kardelo
