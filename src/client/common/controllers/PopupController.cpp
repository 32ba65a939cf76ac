#include "client/common/controllers/PopupController.h"

#include "client/common/controllers/TimerManager.h"
#include "client/common/ui/ViewPort.h"
#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"
#include "client/rummy/platform/PlatformDetails.h"

namespace kardelo {

void PopupController::initialize()
{
    if (std::exchange(_initialized, true))
        return;
    TimerManager::getInstance()->registerListener(this);
    _lastPopupCloseTime = TimerManager::time();
}

void PopupController::add(const Ref<Popup>& popup, bool immediate)
{
    if (immediate)
        whenReleased({this, [this, popup] { showPopup(popup); }});
    else
        _queue.push_back(popup);
}

void PopupController::closeAllPopups()
{
    for (const Ref<Popup>& popup : activePopups())
        popup->close();
}

void PopupController::release()
{
    _isHeld = false;
    for (const Callback<>& call : std::exchange(_heldCalls, {}))
        guarded("PopupController.release", call);
}

void PopupController::whenReleased(Callback<> raisePopup)
{
    if (_isHeld)
        _heldCalls.push_back(std::move(raisePopup));
    else
        raisePopup();
}

std::vector<Ref<Popup>> PopupController::activePopups() const
{
    std::vector<Ref<Popup>> popups;
    for (const ActivePopup& active : _activePopups)
        popups.push_back(active.popup);
    return popups;
}

void PopupController::timerListener(Milliseconds time)
{
    dropUnseenPopups();
    // Without this, setting the clock back would stall the queue for as long as it was set back.
    _lastPopupCloseTime = std::min(_lastPopupCloseTime, time);

    const bool isBlocked =
        std::ranges::any_of(_activePopups, [](const ActivePopup& active) { return !active.popup->nonBlocker(); });
    if (_isHeld || isBlocked || _queue.empty() || time - _lastPopupCloseTime < DELAY_BETWEEN_POPUPS)
        return;
    const Ref<Popup> next = _queue.front();
    _queue.pop_front();
    guarded("PopupController.timerListener", [&] { showPopup(next); });
}

void PopupController::showPopup(const Ref<Popup>& popup)
{
    if (std::ranges::any_of(_activePopups, [&](const ActivePopup& active) { return active.popup == popup; }))
        return;
    if (popup->status() >= Popup::STATUS_CLOSING) {
        Utilities::logError("PopupController - Dropped " + popup->className() + ", which has closed already");
        return;
    }
    popup->scaleBy(PlatformDetails::getInstance()->minimumScale());
    OrvaneGlobal::get().viewPort->popupContainer()->addChild(popup);
    _activePopups.push_back({popup, Clock::elapsed()});
    popup->setContainerReady(true);
    popup->addEventListener(Popup::CLOSE, this, [this, closed = popup.get()] { forget(closed); });
    popup->show();
}

void PopupController::forget(const Ref<Popup>& popup)
{
    if (std::erase_if(_activePopups, [&](const ActivePopup& active) { return active.popup == popup; }) > 0)
        _lastPopupCloseTime = TimerManager::time();
    popup->removeFromParent();
}

void PopupController::dropUnseenPopups()
{
    for (const ActivePopup& active : std::vector(_activePopups)) {
        if (isHopeless(active)) {
            Utilities::logError("PopupController - Dropped " + active.popup->className() +
                                ", whose display never showed");
            active.popup->dismiss();
        }
        // An earlier listener that throws keeps the close event from the controller.
        if (active.popup->status() == Popup::STATUS_CLOSED)
            forget(active.popup);
    }
}

bool PopupController::isHopeless(const ActivePopup& active)
{
    const Popup& popup = *active.popup;
    if (popup.status() > Popup::STATUS_DISPLAY_LOADED)
        return false;
    if (popup.status() == Popup::STATUS_NOT_INITED && popup._requestedToClose)
        return true;
    return Clock::elapsed() - active.since >= (popup._url.isEmpty() ? DISPLAY_TIMEOUT : DOWNLOAD_TIMEOUT);
}

} // namespace kardelo
