/*
 * Takes a popup through its life, with `_status` guarding the steps. The display comes from a
 * download or a subclass, is added hidden, and is shown and centred once the container is ready.
 * Closing ends in `dismiss`, which removes the parts and dispatches `CLOSE`. A close that is asked
 * for too early is noted and carried out when the popup is on stage.
 */
#include "client/common/ui/Popup.h"

#include "client/common/controllers/ResourceManager.h"
#include "client/common/ui/ViewPort.h"
#include "client/common/utils/Guarded.h"
#include "client/common/utils/Half.h"
#include "client/common/utils/Utilities.h"
#include "runtime/display/Stage.h"

namespace kardelo {

namespace {

constexpr double DIM_ALPHA = 0.7;

} // namespace

Popup::Popup(Source source, bool modal)
    : _modal(modal), _url(std::move(source.url)), _className(std::move(source.className))
{
    if (_url.isEmpty())
        return;
    _status = STATUS_LOADING_DISPLAY;
    // The cache may answer at once, and the steps of a subclass cannot be reached while it is being constructed.
    callLater({this, &Popup::requestDisplay});
}

void Popup::show()
{
    // A display that arrives before the container is ready is not shown by this call, so `show`
    // must be called again afterwards.
    if (_status != STATUS_DISPLAY_LOADED || !_containerReady)
        return;
    if (_modal)
        addOverlay();
    _status = STATUS_PLAYING_TWEEN;
    _display->setVisible(true);
    playAnim();
}

void Popup::close()
{
    // The statuses are compared by their order, so a new one must get a number that fits its place
    // in the popup's life.
    if (_status < STATUS_ON_STAGE) {
        _requestedToClose = true;
    } else if (_status == STATUS_ON_STAGE) {
        setInputEnabled(false);
        // Set before the animation, so that another `close` while it runs does nothing.
        _status = STATUS_CLOSING;
        if (_showAnim)
            playCloseAnim();
        else
            dismiss();
    }
}

void Popup::loadCompleteListener(const Ref<Sprite>& display, const Value&)
{
    if (_status == STATUS_CLOSED)
        return;
    _display = addChild(display);
    _display->setVisible(false);
    _status = STATUS_DISPLAY_LOADED;
    afterLoadComplete();
}

void Popup::afterLoadComplete()
{
    show();
}

void Popup::playAnim()
{
    // The corner is subtracted because the display's origin may lie elsewhere. On a stage 800
    // wide, a display at 0 whose bounds start at -50 and are 200 wide moves to 300 + 50 = 350, and
    // so covers 300 to 500.
    const QRectF rect = _display->getBounds(OrvaneGlobal::get().viewPort->popupContainer());
    _display->setPosition(half(OrvaneGlobal::STAGE_WIDTH - rect.width()) - rect.x(),
                          half(OrvaneGlobal::STAGE_HEIGHT - rect.height()) - rect.y());
    afterAnimComplete();
}

void Popup::afterAnimComplete()
{
    // An opening animation that reports late or twice must not bring a closing popup back.
    if (_status > STATUS_ON_STAGE)
        return;
    // Must come before the call of `close`, which would only leave another note at a lower status.
    _status = STATUS_ON_STAGE;
    if (_requestedToClose)
        close();
    else if (_modal && stage())
        stage()->setFocus(this);
}

void Popup::playCloseAnim()
{
    dismiss();
}

void Popup::alignDisplayBeforeTween()
{
    if (!parent())
        return;
    const QRectF rect = boundsInParent();
    setPosition(half(OrvaneGlobal::STAGE_WIDTH) - rect.x() - half(rect.width()),
                half(OrvaneGlobal::STAGE_HEIGHT) - rect.y() - half(rect.height()));
}

void Popup::requestDisplay()
{
    const ResourceManager::Listener onLoaded{this, [this](const Ref<Object>& display, const Value& data) {
                                                 loadCompleteListener(display.cast<Sprite>(), data);
                                             }};
    const ResourceManager::FailListener onFailed{this, &Popup::onDisplayFailed};
    if (_className.isEmpty())
        ResourceManager::getInstance()->getSwf(_url, onLoaded, {}, onFailed);
    else
        ResourceManager::getInstance()->getMovieClip(_url, _className, onLoaded, {}, false, onFailed);
}

void Popup::onDisplayFailed()
{
    // A failure counts only while the download is awaited, so it cannot undo a display that has
    // already come.
    if (_status != STATUS_LOADING_DISPLAY)
        return;
    _status = STATUS_NOT_INITED;
    _requestedToClose = true;
}

void Popup::addOverlay()
{
    _overlay = make<Sprite>();
    _overlay->setName("overlay");
    _overlay->graphics().beginFill(0x000000, DIM_ALPHA).drawRect(OrvaneGlobal::get().stage->screenRect()).endFill();
    // Taking the popup's own index puts the dim layer directly beneath it.
    if (const Ref<Sprite> layer = parent())
        layer->addChildAt(_overlay, layer->getChildIndex(this));
}

void Popup::dismiss()
{
    if (_status == STATUS_CLOSED)
        return;
    Utilities::removeChild(_overlay);
    Utilities::removeChild(_display);
    // Listeners run before the status becomes `STATUS_CLOSED`, so during the event they still see
    // the earlier one.
    guarded("Popup.close", [&] { dispatchEvent(Event(CLOSE)); });
    _status = STATUS_CLOSED;
}

} // namespace kardelo
