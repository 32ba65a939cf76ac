#include "client/rummy/ui/DummyMeldArea.h"

#include "client/rummy/core/controller/ControllerFactory.h"
#include "client/rummy/coreextensions/rummygame/controller/MeldAreaController.h"
#include "client/rummy/coreextensions/rummygame/model/MeldAreaModel.h"

namespace kardelo {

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

} // namespace kardelo
