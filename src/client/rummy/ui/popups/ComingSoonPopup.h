#pragma once

#include "client/common/interfaces/ITimerListener.h"
#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// A toast that shows for a second.
class ComingSoonPopup : public RummyPopup, public ITimerListener {
public:
    ComingSoonPopup();

    void close() override;
    void timerListener(Milliseconds time) override;

protected:
    void afterAnimComplete() override;

private:
    Milliseconds _shownAt = 0;
};

} // namespace kardelo
