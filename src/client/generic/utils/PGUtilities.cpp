/*
 * Writes whole amounts with grouped digits, and shortens those of six digits or more by an integer
 * division that drops the rest.
 */
#include "client/generic/utils/PGUtilities.h"

#include <array>

namespace kardelo {

namespace {

constexpr int GROUP_SIZE = 3;

struct Unit {
    qint64 threshold;
    qint64 divisor;
    const char* suffix;
};

// The largest unit stands first because the first match wins: 2,147,483,647 misses the first
// threshold, is divided by 1,000,000 and becomes "2,147 Mn.".
constexpr std::array UNITS{
    Unit{100'000'000'000, 1'000'000'000, " Bn."},
    Unit{100'000'000, 1'000'000, " Mn."},
    Unit{100'000, 1'000, " K"},
};

} // namespace

QString PGUtilities::getMoneyString(qint64 amount)
{
    for (const Unit& unit : UNITS) {
        if (amount >= unit.threshold || amount <= -unit.threshold)
            return getFullMoneyString(amount / unit.divisor) + unit.suffix;
    }
    return getFullMoneyString(amount);
}

QString PGUtilities::getFullMoneyString(qint64 amount)
{
    QString text = QString::number(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // Working from the right keeps the places still to come valid. Stopping at the first digit
    // keeps "-100" from becoming "-,100".
    for (qsizetype place = text.size() - GROUP_SIZE; place > firstDigit; place -= GROUP_SIZE)
        text.insert(place, ',');
    return text;
}

} // namespace kardelo
