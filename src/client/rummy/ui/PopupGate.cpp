/*
 * Runs popup callbacks at once while open, and queues them while closed until open() runs them in
 * order of arrival.
 */
#include "client/rummy/ui/PopupGate.h"

#include "client/common/utils/Guarded.h"
#include "runtime/core/Static.h"

namespace kardelo {

namespace {

struct Gate {
    bool isClosed = false;
    std::vector<Callback<>> waiting;
};

Static<Gate> gate;

} // namespace

void PopupGate::pass(Callback<> showPopup)
{
    if (gate->isClosed)
        gate->waiting.push_back(std::move(showPopup));
    else
        showPopup();
}

void PopupGate::close()
{
    gate->isClosed = true;
}

void PopupGate::open()
{
    gate->isClosed = false;
    // The queue is emptied before the walk, so callbacks may use the gate themselves, and one that
    // fails does not hold up the rest.
    for (const auto& showPopup : std::exchange(gate->waiting, {}))
        guarded("PopupGate.open", showPopup);
}

} // namespace kardelo
