#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// A modal popup that also closes when the dimmed screen around it is tapped.
class CloseByTapPopup : public RummyPopup {
public:
    using RummyPopup::RummyPopup;

    void close() override;

protected:
    void afterAnimComplete() override;
};

} // namespace kardelo
