#include "client/common/controllers/InitController.h"

#include "client/common/ui/ViewPort.h"

#include <algorithm>

namespace kardelo {

void InitController::add(const Ref<InitAction>& step)
{
    if (std::find(_queue.begin(), _queue.end(), step) == _queue.end())
        _queue.push_back(step);
}

void InitController::start()
{
    if (_queue.empty()) {
        dispatchEvent(Event(Event::COMPLETE));
        OrvaneGlobal::get().viewPort->container()->setInputEnabled(true);
        return;
    }
    const Ref<InitAction> step = _queue.front();
    step->addEventListener(Event::COMPLETE, this, &InitController::onStepComplete);
    step->execute();
}

void InitController::onStepComplete()
{
    _queue.front()->removeEventListeners(this);
    _queue.pop_front();
    start();
}

} // namespace kardelo
