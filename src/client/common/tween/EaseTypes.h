/*
 * Numbers the easing curves from 0; `Easer` uses the number as an index into its table, sized by
 * the last id, so both must keep the same order.
 */
#pragma once

namespace kardelo {

/// The ids of the easing curves.
struct EaseTypes {
    enum : unsigned {
        NONE,
        QUADRIC_IN,
        QUADRIC_OUT,
        QUADRIC_IN_OUT,
        CUBIC_IN,
        CUBIC_OUT,
        CUBIC_IN_OUT,
        QUARTIC_IN,
        QUARTIC_OUT,
        QUARTIC_IN_OUT,
        QUINTIC_IN,
        QUINTIC_OUT,
        QUINTIC_IN_OUT,
        SINE_IN,
        SINE_OUT,
        SINE_IN_OUT,
        EXPONENTIAL_IN,
        EXPONENTIAL_OUT,
        EXPONENTIAL_IN_OUT,
        CIRCULAR_IN,
        CIRCULAR_OUT,
        CIRCULAR_IN_OUT,
    };
};

} // namespace kardelo
