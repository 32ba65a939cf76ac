#pragma once

#include <QString>

namespace kardelo {

/// Amounts of chips and gold as texts.
class PGUtilities {
public:
    /// "99,999", "100 K", "2,147 Mn." or "100 Bn."; never rounded up.
    static QString getMoneyString(qint64 amount);
    /// Every digit, with a comma before each group of three.
    static QString getFullMoneyString(qint64 amount);
};

} // namespace kardelo
