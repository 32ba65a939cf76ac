/*
 * Judges the groups of a hand, marks the melds among them, and sorts the hand. Each layout by
 * `rePositionAllGroups` ends in `judgeGroups`, which clears the old highlights, has the models of
 * large enough groups update their sort level, and sends `CARDS_UPDATE`. Highlights and add
 * buttons lie in two overlays outside the view, which `onCenterStage` moves along with it, while
 * the captions lie among the cards in the view. `addOverlays` must have run before a group can get
 * a highlight.
 */
#include "client/rummy/coreextensions/rummygame/controller/RummyHandCardsController.h"

#include "client/common/utils/Guarded.h"
#include "client/common/utils/Half.h"
#include "client/common/utils/Utilities.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/coreextensions/rummygame/model/RummyHandCardsModel.h"
#include "client/rummy/coreextensions/rummygame/view/GroupHighlight.h"
#include "client/rummy/coreextensions/rummygame/view/RummyHandCardsView.h"
#include "client/rummy/events/RummyGameEvent.h"
#include "runtime/core/Static.h"
#include "runtime/display/Button.h"

namespace kardelo {

namespace {

// One joker serves all hands. Setting it judges nothing by itself; a hand takes it into account at
// its next layout.
Static<Ref<KardeloCardModel>> openJoker;

} // namespace

Ref<KardeloCardModel> RummyHandCardsController::joker()
{
    return *openJoker;
}

void RummyHandCardsController::setJoker(const Ref<KardeloCardModel>& joker)
{
    *openJoker = joker;
}

RummyHandCardsController::RummyHandCardsController(const Ref<BaseModel>& model)
    : HandCardsController(model), _highlights(make<Sprite>()), _addButtonsOverlay(make<Sprite>())
{
    _highlights->setName("highlights");
    _highlights->setInputEnabled(false);
}

Ref<RummyLogicalGroupController> RummyHandCardsController::getChildAtPos(int pos) const
{
    return _children.getAtPos(pos).as<RummyLogicalGroupController>();
}

Ref<Sprite> RummyHandCardsController::displayContainer() const
{
    const auto model = _model.as<RummyHandCardsModel>();
    return model ? model->displayContainer() : nullptr;
}

Ref<HandCardsView> RummyHandCardsController::createView()
{
    return make<RummyHandCardsView>(this);
}

void RummyHandCardsController::addOverlays()
{
    // This needs a `RummyHandCardsModel` that has a display container. The buttons are added
    // second and so lie above the highlights.
    displayContainer()->addChild(_highlights);
    displayContainer()->addChild(_addButtonsOverlay);
}

void RummyHandCardsController::onCenterStage()
{
    // With equal positions, a point in the view is the same point in the overlays. `pointOf`
    // counts on that for a hand not yet on display.
    _highlights->setPosition(getView()->position());
    _addButtonsOverlay->setPosition(getView()->position());
}

void RummyHandCardsController::takeOutAllCards()
{
    HandCardsController::takeOutAllCards();
    clearHighlights();
    _addButtonsOverlay->removeChildren();
}

void RummyHandCardsController::rePositionAllGroups(int gapGroup, int gapIndex, int gapWidth)
{
    HandCardsController::rePositionAllGroups(gapGroup, gapIndex, gapWidth);
    // Judging comes after the layout, because highlights are placed by where the cards lie.
    judgeGroups();
}

void RummyHandCardsController::refreshView()
{
    cancelDrag();
    rePositionAllGroups();
    if (getViewIfExists())
        getView()->centerStage();
}

void RummyHandCardsController::judgeGroups()
{
    clearHighlights();
    const auto all = groups();
    for (const auto& group : all | std::views::reverse) {
        const auto model = group->getModel().as<RummyLogicalGroupModel>();
        // Groups below the smallest meld are passed over, but the event below goes out even if no
        // group was judged.
        if (model && group->getNumChildren() >= RummyLogicalGroupController::SMALLEST_MELD)
            model->updateSortLevel(joker(), *group, *this);
    }
    dispatchEvent(RummyGameEvent(RummyGameEvent::CARDS_UPDATE));
}

// Unlike `judgeGroups`, this only marks the groups as dirty and does not have their models judge
// them before the event.
void RummyHandCardsController::updateGroupHighlights1()
{
    clearHighlights();
    for (const auto& group : groups())
        group->setDirty();
    dispatchEvent(RummyGameEvent(RummyGameEvent::CARDS_UPDATE));
}

void RummyHandCardsController::setHighlightsEnabled(bool enabled)
{
    // Switching highlights on draws none at once; they can return when the groups are next judged.
    _highlightsEnabled = enabled;
    if (!enabled)
        clearHighlights();
}

bool RummyHandCardsController::getsHighlight(const RummyLogicalGroupController& group) const
{
    return _highlightsEnabled && _highlights->parent() && group.isMeld() &&
           group.getNumChildren() >= RummyLogicalGroupController::SMALLEST_MELD;
}

Ref<Sprite> RummyHandCardsController::getNewHighlight(const RummyLogicalGroupController& group)
{
    if (!getsHighlight(group))
        return nullptr;
    const auto cards = group.cards();
    // The size check in `getsHighlight` is what makes `front()` and `back()` valid here.
    const auto highlight = make<GroupHighlight>(pointOf(cards.front()), pointOf(cards.back()), group.sortLevel());
    addHighlight(highlight);
    return highlight;
}

void RummyHandCardsController::addHighlight(const Ref<GroupHighlight>& highlight)
{
    _highlights->addChild(highlight);
    const auto title = highlight->title();
    if (!title)
        return;

    // The rows leave no room for a caption between them. Buttons and dragged cards that are on top stay on top.
    const auto view = getView();
    // The title goes one above the topmost card. With cards at 0 to 12 and a button at 13, the
    // title takes 13 and the button moves to 14.
    int depth = 0;
    for (const auto& card : cardViews())
        depth = std::max(depth, view->getChildIndex(card) + 1);
    // The title's position is in the coordinates of the overlay and is converted to those of the
    // view. For a view without a parent it is kept as it is.
    if (view->parent())
        title->setPosition(view->globalToLocal(_highlights->localToGlobal(title->position())));
    view->addChildAt(title, depth);
    _captions.push_back(title);
}

void RummyHandCardsController::clearHighlights()
{
    _highlights->removeChildren();
    // The titles were moved into the view, so emptying the overlay does not reach them.
    for (const auto& title : std::exchange(_captions, {}))
        title->removeFromParent();
}

// Gives the origin of a card in the coordinates of the overlays. The card must already lie in a
// view, because its parent is used unchecked.
QPointF RummyHandCardsController::pointOf(const Ref<CardController>& card) const
{
    const auto view = card->getView();
    // A hand is dealt before its view is put on display. Centring then lines the overlays up with the view.
    if (!view->parent()->parent())
        return view->position();
    return _highlights->globalToLocal(view->localToGlobal({}));
}

// The sorter is returned even if the regrouping fails or changes nothing. It is empty when an
// error comes before it is created.
Ref<Sorter> RummyHandCardsController::sort(int kind)
{
    Ref<Sorter> sorter;
    try {
        cancelDrag();
        removeSelectedButtons();
        sorter = Sorter::create(kind, this);
        regroup(sorter->sort());
    } catch (const Error& error) {
        Utilities::log("RummyHandCardsController.sort()", error);
    }
    return sorter;
}

void RummyHandCardsController::regroup(const Grouping& grouping)
{
    // These references keep the controllers alive while the cards are out of their groups, since
    // the views hold them only weakly. The map also puts the ids in ascending order for the
    // comparison below.
    std::map<unsigned, Ref<CardController>> cardsById;
    for (const auto& view : cardViews())
        cardsById[view->getController()->id()] = view->getController();

    std::vector<unsigned> named;
    for (const auto& triple : grouping | std::views::join)
        named.push_back(triple.id);
    std::ranges::sort(named);
    // The grouping must name each card of the hand exactly once, or the hand stays untouched. For
    // cards 3, 7 and 9, the groups {9, 3} and {7} sort to 3, 7, 9 and pass; a missing, foreign or
    // repeated id does not. The check must come before the cards are taken out.
    if (named.empty() || !std::ranges::equal(named, cardsById | std::views::keys))
        return;

    takeOutAllCards();
    for (const auto& triples : grouping) {
        if (triples.empty())
            continue;
        const auto group = createGroup();
        // The group joins the hand before its cards do, because `LogicalGroupView` finds a card's
        // index by walking through the hand's groups.
        appendChild(group);
        for (const auto& triple : triples)
            group->appendChild(cardsById[triple.id]);
    }
    refreshView();
}

void RummyHandCardsController::cardDoubleClicked(const Ref<CardView>& card)
{
    dispatchEvent(RummyGameEvent(RummyGameEvent::CARD_DOUBLE_CLICK, card));
}

void RummyHandCardsController::showAddToGroupBtns()
{
    guarded("RummyHandCardsController.showAddToGroupBtns", [&] {
        for (const auto& group : groups()) {
            // An empty group has no cards to measure, and a group with a selected card gets no
            // button.
            if (group->getNumChildren() == 0 || holdsSelectedCard(*group))
                continue;
            // Measured in the coordinates of the overlay, so the results can place the button
            // directly.
            const QRectF first = group->cards().front()->getView()->getBounds(_addButtonsOverlay);
            const QRectF last = group->cards().back()->getView()->getBounds(_addButtonsOverlay);
            const auto button = _addButtonsOverlay->addChild(RummyEmbeddedAssets::Table_Btn_Add->create<Button>());
            // The button goes below the middle of the group. With a left edge of 100, a right edge
            // of 380, a bottom of 150 and a button 40 high, it lands at 240, 172.
            button->setPosition(first.left() + half(last.right() - first.left()),
                                first.bottom() + half(button->height()) + 2);
            registerAddButton(button, group);
        }
    });
}

} // namespace kardelo
