#pragma once

#include "localserver/tables/Random.h"

#include <QRectF>

namespace kardelo {

/// Seeded chance, with the draws that the monkey needs.
class Chance : public server::Random {
public:
    using Random::Random;

    bool percent(int share) { return below(100) < share; }
    int between(int least, int most) { return least + below(most - least + 1); }
    /// From 0 up to 1.
    double fraction() { return below(STEPS) / double(STEPS); }
    QPointF within(const QRectF& rect)
    {
        return QPointF{rect.x() + fraction() * rect.width(), rect.y() + fraction() * rect.height()};
    }

private:
    static constexpr int STEPS = 1'000'000;
};

} // namespace kardelo
