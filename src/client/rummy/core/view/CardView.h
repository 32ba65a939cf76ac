#pragma once

#include "client/rummy/core/view/BaseView.h"

namespace kardelo {

class Button;
class CardController;
class CardModel;

/// Shows one card, and turns the player's touches on it into `CardCoreEvent`s.
class CardView : public BaseView {
public:
    using BaseView::BaseView;

    /// Empty for a free-standing card, whose controller nobody keeps.
    Ref<CardController> getController() const;

    /// Shows the card face up; it may be called again with another card. One that does not exist shows its back.
    virtual void init(const Ref<CardModel>& card);
    /// The designed clip. Empty before `init`.
    const Ref<MovieClip>& face() const { return _face; }

    bool open() const { return _open; }
    void setOpen(bool open);

    bool cardSelected() const { return _cardSelected; }
    void setCardSelected(bool selected);
    /// Whether a selected card looks different.
    bool highlightEnabled() const { return _highlightEnabled; }
    void setHighlightEnabled(bool enabled) { _highlightEnabled = enabled; }
    /// Whether a wild card may show the joker mark.
    bool jokerHighlightEnabled() const { return _jokerHighlightEnabled; }
    virtual void setJokerHighlightEnabled(bool enabled);

    /// Switches taps, drags and two-finger taps. Switching them off also ends a press that is under way.
    void enableSelection(bool on);

    /// There is one Group button for all cards together, so any card can remove it.
    virtual void showGroupButton() {}
    void removeGroupButton();
    virtual void showDiscardNFinish() {}
    void removeDiscardFinishButtons();

    /// The point of the last press, in the coordinates of the face.
    int prevXPos = 0;
    int prevYPos = 0;

protected:
    virtual void drawFace(const CardModel& card);
    virtual void selectCard();
    virtual void deselectCard();

    void setGroupButton(const Ref<Button>& button);
    void setDiscardButton(const Ref<Button>& button);
    void send(const QString& type);

private:
    void createFace();
    void onPress(const PointerEvent& event);
    void onFrame();
    void onRelease();
    void onTwoFingerTap();
    void endPress();

    Ref<MovieClip> _face;
    Ref<Button> _discardButton;
    ColorTransform _defaultColor;
    bool _open = false;
    bool _cardSelected = false;
    bool _highlightEnabled = true;
    bool _jokerHighlightEnabled = false;
    bool _isPressed = false;
};

} // namespace kardelo
