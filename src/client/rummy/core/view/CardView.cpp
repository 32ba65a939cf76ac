/*
 * Draws one card with a clip from the loaded card art and turns touches on it into bubbling
 * `CardCoreEvent`s. `init` must run first, since most other methods reach into the clip that it
 * creates. A press starts a watch that looks at the pointer on each frame. The watch ends as a
 * drag in `onFrame`, as a tap in `onRelease`, or silently when the pointer is released elsewhere.
 * `_isPressed` says whether it is running, and whichever ending comes first clears it.
 */
#include "client/rummy/core/view/CardView.h"

#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/core/controller/CardController.h"
#include "client/rummy/core/events/CardCoreEvent.h"
#include "runtime/display/Button.h"
#include "runtime/display/Stage.h"

namespace kardelo {

namespace {

constexpr Color BLACK_RANK = 0x000000;
constexpr Color RED_RANK = 0xAD0000;
constexpr Color SELECTED_TINT = 0x666666;
/// How far a finger may wander, in pixels, before its tap becomes a drag.
constexpr int TAP_TOLERANCE = 2;

Static<WeakRef<Button>> groupButton;

} // namespace

Ref<CardController> CardView::getController() const
{
    return BaseView::getController().as<CardController>();
}

void CardView::init(const Ref<CardModel>& card)
{
    // The bitmap cache is off while the parts of the face change, and on again once the face is
    // finished.
    setCacheAsBitmap(false);
    // `deselectCard` lays this on the face to undo the tint of a selection.
    _defaultColor = colorTransform();
    if (!_face)
        createFace();
    // On a repeated `init` the face still shows the old card at this point, because `drawFace`
    // comes after.
    applyTheme();
    drawFace(*card);
    setOpen(card->isValid());
    setCacheAsBitmap(true);
}

void CardView::createFace()
{
    const auto faceClass = RummyAssetManager::getInstance()->getAssetClass(RummyAssets::CARD);
    if (!faceClass)
        throw Error("No loaded bundle has the art of the cards");
    _face = addChild(faceClass->create());
    _face->setMouseChildren(false);
    // Runs once for each view, because `init` skips this method when there is a face. A later
    // `init` leaves selection switched as it was.
    enableSelection(true);
}

void CardView::drawFace(const CardModel& card)
{
    const bool isRed = card.suit() == CardModel::SUIT_HEART || card.suit() == CardModel::SUIT_DIAMOND;
    const auto rank = _face->child<MovieClip>("cardRank");
    rank->gotoAndStop(card.rank());
    rank->setColorTransform(ColorTransform::solid(isRed ? RED_RANK : BLACK_RANK));
    _face->child<MovieClip>("suit")->gotoAndStop(card.suit());
    _face->child("suit")->setVisible(true);
    _face->child("jokerHighlight")->setVisible(false);
    _face->child<MovieClip>("faceCards")->stop();
    _face->child("faceCards")->setVisible(false);
}

void CardView::setOpen(bool open)
{
    _open = open;
    _face->child("cover")->setVisible(!open);
}

// The flag changes even while the highlight is disabled; only the tint is left out. Deselecting
// also takes down the Group button, whichever card showed it.
void CardView::setCardSelected(bool selected)
{
    _cardSelected = selected;
    if (!selected)
        deselectCard();
    else if (_highlightEnabled)
        selectCard();
}

void CardView::selectCard()
{
    _face->setColorTransform(ColorTransform::tint(SELECTED_TINT, 0.5));
}

void CardView::deselectCard()
{
    _face->setColorTransform(_defaultColor);
    removeDiscardFinishButtons();
    removeGroupButton();
}

void CardView::setJokerHighlightEnabled(bool enabled)
{
    _jokerHighlightEnabled = enabled;
    if (_face && !enabled)
        _face->child("jokerHighlight")->setVisible(false);
}

void CardView::setGroupButton(const Ref<Button>& button)
{
    if (const auto old = std::exchange(*groupButton, button))
        old->removeFromParent();
}

void CardView::removeGroupButton()
{
    setGroupButton(nullptr);
}

void CardView::setDiscardButton(const Ref<Button>& button)
{
    if (const auto old = std::exchange(_discardButton, button))
        old->removeFromParent();
}

void CardView::removeDiscardFinishButtons()
{
    setDiscardButton(nullptr);
}

void CardView::enableSelection(bool on)
{
    if (on) {
        _face->addEventListener(PointerEvent::PRESS, this, &CardView::onPress);
        _face->addEventListener(PointerEvent::RELEASE, this, &CardView::onRelease);
        _face->addEventListener(PointerEvent::TWO_FINGER_TAP, this, &CardView::onTwoFingerTap);
    } else {
        _face->removeEventListeners(this);
        endPress();
    }
}

void CardView::onPress(const PointerEvent& event)
{
    const QPointF point = _face->globalToLocal(event.stagePosition());
    prevXPos = int(point.x());
    prevYPos = int(point.y());
    _isPressed = true;
    addEventListener(ENTER_FRAME, this, &CardView::onFrame);
    // A flick can leave the card and end between two frames. It must not start a drag that no finger holds.
    Stage::getInstance()->addEventListener(PointerEvent::RELEASE, this, &CardView::endPress);
}

void CardView::onFrame()
{
    // The longer of the two axes counts, cut to whole pixels. A move of 2.9 across and 1 down
    // gives 2 and may still be a tap, while 3 across starts a drag.
    const int distance = std::max(std::abs(int(mouseX() - prevXPos)), std::abs(int(mouseY() - prevYPos)));
    // A selected card skips the tolerance: if it is still held at the next frame, its drag starts
    // without any movement.
    if (!_cardSelected && distance <= TAP_TOLERANCE)
        return;
    // The press ends before the event goes out, so that the release of the drag does not count as
    // a tap as well.
    endPress();
    send(_cardSelected ? CardCoreEvent::CARD_MOVED : CardCoreEvent::CARD_DISCARD_SELECTED_CARDS_N_MOVE);
}

void CardView::onRelease()
{
    // This needs the face to hear the release before the stage does, because the stage's listener
    // clears the flag.
    if (!_isPressed)
        return;
    endPress();
    // The state changes before the event, so listeners already see the new selection.
    setCardSelected(!_cardSelected);
    send(CardCoreEvent::CARD_SELECTED);
}

void CardView::onTwoFingerTap()
{
    endPress();
    send(CardCoreEvent::CARD_DOUBLE_CLICK);
}

void CardView::endPress()
{
    if (!std::exchange(_isPressed, false))
        return;
    removeEventListener(ENTER_FRAME, this, &CardView::onFrame);
    Stage::getInstance()->removeEventListener(PointerEvent::RELEASE, this, &CardView::endPress);
}

void CardView::send(const QString& type)
{
    dispatchEvent(CardCoreEvent(type, true));
}

} // namespace kardelo
