#pragma once

#include "client/common/interfaces/ICleanable.h"
#include "client/rummy/core/view/CardView.h"
#include "client/rummy/coreextensions/rummygame/model/KardeloCardModel.h"

namespace kardelo {

/// The card as the whole client shows it: with court figures, the joker mark, and the Group and Discard buttons.
class KardeloCardView : public CardView, public ICleanable {
public:
    explicit KardeloCardView(const Ref<BaseController>& controller);

    /// The very model of the controller. `init` writes into it.
    const Ref<KardeloCardModel>& model() const { return _model; }

    void init(const Ref<CardModel>& card) override;
    void setJokerHighlightEnabled(bool enabled) override;
    void showGroupButton() override;
    void showDiscardNFinish() override;

    /// A glow around the card, which has nothing to do with the hand's selection.
    bool selected() const { return !filters().empty(); }
    void setSelected(bool selected);
    bool isLastPicked() const { return _isLastPicked; }
    void setIsLastPicked(bool isLastPicked) { _isLastPicked = isLastPicked; }

    void cleanUp() override;

protected:
    void drawFace(const CardModel& card) override;
    void selectCard() override;
    void deselectCard() override;

private:
    void updateJokerMark();
    Ref<Button> addButton(const Ref<Button>& button, const QString& labelKey, const QString& eventType);

    Ref<KardeloCardModel> _model;
    bool _isLastPicked = false;
};

} // namespace kardelo
