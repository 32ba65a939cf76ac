#pragma once

#include "client/rummy/core/model/CardData.h"
#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

class DropDown;
class MeldAreaController;

/// A developer's editor: thirteen columns of pickers, whose cards replace a hand.
class CardsChangeTool : public KardeloSprite {
public:
    /// With `replaceJoker`, the card of the first column also becomes the open joker.
    explicit CardsChangeTool(const Ref<MeldAreaController>& controller, bool replaceJoker = true);

    void addNewCard();

private:
    struct Column {
        Ref<DropDown> suit;
        Ref<DropDown> rank;
    };

    Column addColumn(int index);

    Ref<MeldAreaController> _controller;
    bool _replaceJoker;
    Ref<Sprite> _panel;
    std::array<Column, 13> _columns;
};

} // namespace kardelo
