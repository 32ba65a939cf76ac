/*
 * Shows one card with its court figure, joker mark, selection lift, glow and buttons. The
 * controller's model is the single source for the card: init writes into it, hands it to the base
 * class and then works out the joker mark from it. That mark also depends on the joker shared
 * through RummyHandCardsController and is recomputed only by init and setJokerHighlightEnabled, so
 * a new joker shows only after one of them has run.
 */
#include "client/rummy/coreextensions/rummygame/view/KardeloCardView.h"

#include "client/common/utils/Half.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/core/events/CardCoreEvent.h"
#include "client/rummy/coreextensions/rummygame/controller/RummyHandCardsController.h"
#include "client/rummy/managers/LocaleManager.h"
#include "runtime/display/Button.h"

namespace kardelo {

namespace {

constexpr Color SELECTED_TINT = 0xFAC86B;
constexpr Color GLOW = 0xFFFF77;
constexpr double SELECTED_RISE = 12.35;
/// Where a button stands, as a share of the card's height.
constexpr double BUTTON_HEIGHT_ON_CARD = 0.8;

} // namespace

KardeloCardView::KardeloCardView(const Ref<BaseController>& controller)
    : CardView(controller), _model(controller->getModel().cast<KardeloCardModel>())
{
}

// The model must be updated first, since both the base class and updateJokerMark work from
// `_model` and not from the argument.
void KardeloCardView::init(const Ref<CardModel>& card)
{
    _model->update(card);
    CardView::init(_model);
    updateJokerMark();
}

void KardeloCardView::drawFace(const CardModel& card)
{
    CardView::drawFace(card);
    if (!card.isValid() || card.rank() < CardModel::RANK_J)
        return;

    const auto figure = face()->child<MovieClip>("faceCards");
    // Frames are grouped by rank, with one frame per suit in each group. With four suits, the rank
    // after the jack and suit 2 give 1 * 4 + 2 = frame 6.
    figure->gotoAndStop((card.rank() - CardModel::RANK_J) * int(CardModel::suitNames.size()) + card.suit());
    figure->setVisible(true);
    // The loop below moves each name to the top in turn, so the last one ends highest: figure,
    // then joker mark, then cover. Reordering the names changes what hides what.
    face()->child("suit")->setVisible(false);
    // The figure lies over the rest of the face, but must not show through the joker mark or the back.
    for (const auto* name : {"faceCards", "jokerHighlight", "cover"})
        face()->setChildIndex(face()->child(name), face()->numChildren() - 1);
}

void KardeloCardView::setJokerHighlightEnabled(bool enabled)
{
    CardView::setJokerHighlightEnabled(enabled);
    updateJokerMark();
}

void KardeloCardView::updateJokerMark()
{
    // There may be no joker yet, and no face before the first drawing; both cases are tolerated.
    // Only the rank is compared, so the joker's rank is wild in every suit.
    const auto joker = RummyHandCardsController::joker();
    const bool isWild = joker && joker->rank() == _model->rank();
    if (face())
        face()->child("jokerHighlight")->setVisible(isWild && jokerHighlightEnabled());
}

void KardeloCardView::selectCard()
{
    face()->setColorTransform(ColorTransform::tint(SELECTED_TINT, 0.5));
    // The lift is an absolute place, so selecting twice does not raise the card further. Only the
    // face moves; the view's own position, which addButton relies on, stays put.
    face()->setY(-SELECTED_RISE);
}

void KardeloCardView::deselectCard()
{
    CardView::deselectCard();
    face()->setY(0);
}

// The filter list is itself the state that selected() reads, so any other filter set on this view
// would also count as selected.
void KardeloCardView::setSelected(bool selected)
{
    if (selected)
        setFilters({GlowFilter{.color = GLOW}});
    else
        setFilters({});
}

void KardeloCardView::showGroupButton()
{
    const auto button = RummyEmbeddedAssets::Table_Btn_Submit->create<Button>();
    setGroupButton(addButton(button, "group_btn_label", CardCoreEvent::GROUP_CARDS));
}

void KardeloCardView::showDiscardNFinish()
{
    const auto button = RummyEmbeddedAssets::Table_Btn_Group->create<Button>();
    setDiscardButton(addButton(button, "discard_btn_label", CardCoreEvent::DISCARD_THIS_CARD));
}

// Centres the button across the face and puts its top at 80% of the height: on a face of 100 by
// 150, a button 60 wide lands at (20, 120). With a parent, the card's position is added once, so a
// card at (40, 10) gives (60, 130), and the button does not follow if the card moves later.
Ref<Button> KardeloCardView::addButton(const Ref<Button>& button, const QString& labelKey, const QString& eventType)
{
    LocaleManager::getInstance()->setButtonText(button, labelKey);
    button->setName(eventType);
    button->setPosition(half(face()->width()) - half(button->width()), int(face()->height() * BUTTON_HEIGHT_ON_CARD));
    button->addEventListener(PointerEvent::TAP, this, [this, eventType] { send(eventType); });
    if (!parent())
        return addChild(button);

    // In a hand the next card would cover a third of the button, so it stands over all of them.
    button->setPosition(position() + button->position());
    return parent()->addChild(button);
}

// A button added to the parent is out of reach of removeChildren, so buttons are removed through
// their own call, while the card is still in its parent.
void KardeloCardView::cleanUp()
{
    setInputEnabled(false);
    removeDiscardFinishButtons();
    removeChildren();
    removeFromParent();
}

} // namespace kardelo
