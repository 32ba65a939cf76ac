#pragma once

#include "runtime/core/Clock.h"

namespace kardelo {

/// The easing curves.
class Easer {
public:
    /// The eased ratio after `elapsed` of `duration`. An unknown id is linear, and a duration of 0 gives 1.
    /// The exponential curves miss their ends by about a thousandth.
    static double getValue(unsigned easeType, Milliseconds elapsed, Milliseconds duration);
};

} // namespace kardelo
