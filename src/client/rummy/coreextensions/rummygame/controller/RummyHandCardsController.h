#pragma once

#include "client/rummy/core/controller/HandCardsController.h"
#include "client/rummy/core/sorter/SortTypes.h"
#include "client/rummy/coreextensions/rummygame/controller/RummyLogicalGroupController.h"

namespace kardelo {

class GroupHighlight;

/// A hand whose groups are judged and highlighted after every layout, and which can sort itself.
///
/// It dispatches the `RummyGameEvent`s `CARDS_UPDATE`, after each judging, and `CARD_DOUBLE_CLICK`.
class RummyHandCardsController : public HandCardsController {
public:
    /// The open joker of the running game: every card of its rank is wild. Empty before the first game.
    static Ref<KardeloCardModel> joker();
    static void setJoker(const Ref<KardeloCardModel>& joker);

    explicit RummyHandCardsController(const Ref<BaseModel>& model);

    Ref<RummyLogicalGroupController> getChildAtPos(int pos) const;
    std::vector<Ref<RummyLogicalGroupController>> groups() const { return childrenAs<RummyLogicalGroupController>(); }
    Ref<Sprite> displayContainer() const;

    /// Whether valid groups are framed, and cards that join a group get their joker mark.
    bool highlightsEnabled() const { return _highlightsEnabled; }
    void setHighlightsEnabled(bool enabled);
    /// Draws the frame of a valid group; empty when it gets none.
    virtual Ref<Sprite> getNewHighlight(const RummyLogicalGroupController& group);
    void addHighlight(const Ref<GroupHighlight>& highlight);

    /// Regroups the hand by one of `SortTypes`, and keeps the selection. A sorter that fails changes nothing.
    Ref<Sorter> sort(int kind = SortTypes::SEQUENCE);
    /// Cancels any drag, lays the hand out and centres it.
    void refreshView();
    /// Drops the highlights, and leaves every level to the `GroupSorter`.
    void updateGroupHighlights1();

    void rePositionAllGroups(int gapGroup = -1, int gapIndex = -1, int gapWidth = 0) override;
    void onCenterStage() override;
    void cardDoubleClicked(const Ref<CardView>& card) override;

protected:
    Ref<HandCardsView> createView() override;
    Ref<GroupModel> createGroupModel() const override { return make<RummyLogicalGroupModel>(); }
    void takeOutAllCards() override;
    void showAddToGroupBtns() override;

    /// Puts the highlights and the Add buttons into the display container.
    void addOverlays();
    /// Judges and highlights every group, and then dispatches `CARDS_UPDATE`.
    void judgeGroups();
    /// Never in a hand that has not added the overlays, such as a deck.
    bool getsHighlight(const RummyLogicalGroupController& group) const;
    /// The position of a card in the coordinates of the overlays.
    QPointF pointOf(const Ref<CardController>& card) const;

private:
    void regroup(const Grouping& grouping);
    void clearHighlights();

    Ref<Sprite> _highlights;
    /// The caption plates of the highlights. They stand in the hand's view, just over the cards.
    std::vector<Ref<Sprite>> _captions;
    Ref<Sprite> _addButtonsOverlay;
    bool _highlightsEnabled = true;
};

} // namespace kardelo
