#pragma once

#include <QString>

#include <optional>

namespace kardelo {

/// One field that a tween moves.
struct TweenData {
    QString field;
    double start = 0;
    double end = 0;
    /// Unset until the first update.
    std::optional<double> current;

    double difference() const { return end - start; }
};

} // namespace kardelo
