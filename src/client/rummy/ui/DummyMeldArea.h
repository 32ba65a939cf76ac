#pragma once

#include "client/rummy/core/model/CardData.h"
#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

class MeldAreaController;
class MeldAreaView;
class ScoreCardMeldAreaModel;

/// A hand that is only looked at: one row, centred on the origin, without highlights or joker marks. Its owner decides
/// where it stands and whether it takes input.
class DummyMeldArea : public KardeloSprite {
public:
    explicit DummyMeldArea(const std::vector<CardList>& groups);

    const Ref<ScoreCardMeldAreaModel>& model() const { return _model; }
    const Ref<MeldAreaController>& controller() const { return _controller; }
    const Ref<MeldAreaView>& view() const { return _view; }

    /// Leaves a gap after each group, which otherwise lies partly under the next one.
    void partGroups();

private:
    Ref<ScoreCardMeldAreaModel> _model;
    Ref<MeldAreaController> _controller;
    Ref<MeldAreaView> _view;
};

} // namespace kardelo
