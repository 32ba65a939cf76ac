#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// A popup of the settings or the shops. They are designed small, and shown enlarged below the top of the screen.
class MenuPopup : public RummyPopup {
protected:
    static constexpr QPointF USUAL_PLACE{0.15, 0.1};

    /// `place` is the popup's origin, in shares of the screen's width and height.
    explicit MenuPopup(const QString& linkageName, QPointF place = USUAL_PLACE);

    void playAnim() override;
};

} // namespace kardelo
