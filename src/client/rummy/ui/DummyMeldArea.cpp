/*
 * Builds a row of cards for display from a meld area model, its controller and its view, with one
 * group for each card list. The constructor makes and centres the row; partGroups() can then
 * spread it.
 */
#include "client/rummy/ui/DummyMeldArea.h"

#include "client/common/utils/Half.h"
#include "client/rummy/core/controller/ControllerFactory.h"
#include "client/rummy/coreextensions/rummygame/controller/MeldAreaController.h"
#include "client/rummy/coreextensions/rummygame/controller/PhoneLayout.h"
#include "client/rummy/coreextensions/rummygame/model/MeldAreaModel.h"

namespace kardelo {

namespace {

constexpr int GROUP_GAP = 16;

} // namespace

DummyMeldArea::DummyMeldArea(const std::vector<CardList>& groups)
    : _model(make<ScoreCardMeldAreaModel>(this)),
      _controller(ControllerFactory::createController<MeldAreaController>(_model))
{
    _controller->setHighlightsEnabled(false);
    _view = addChild(_controller->getView());
    for (const auto& cards : groups)
        _controller->appendChild(ControllerFactory::createController(make<ScoreCardLogicalGroupModel>(cards)));
    _view->centerStage();
}

void DummyMeldArea::partGroups()
{
    int x = 0;
    // Each group starts where the one before ended: the last card counts with its full width
    // instead of one step, and then comes the gap.
    for (const auto& group : _controller->groups())
        x = group->rePositionCards(x) - LogicalGroupController::CARD_STEP + PhoneLayout::CARD_WIDTH + GROUP_GAP;
    // Centred anew, since moving the groups changes the width.
    _view->setX(-half(_view->width()));
}

} // namespace kardelo
