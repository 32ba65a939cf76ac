#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// The daily bonus, shown as one rung of the ladder of days in a row. The amount is `dailyBonusChips` of `GameData`.
class BonusPopup : public RummyPopup {
public:
    BonusPopup();

private:
    void share();
    void collect(const QString& button);

    qint64 _chips;
    /// From 1 to 5.
    int _day;
};

} // namespace kardelo
