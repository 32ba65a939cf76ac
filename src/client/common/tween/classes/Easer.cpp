/*
 * Turns elapsed time into an eased ratio: the time becomes a share from 0 to 1, which a curve
 * picked by its id then bends.
 */
#include "client/common/tween/classes/Easer.h"

#include "client/common/tween/EaseTypes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kardelo {

namespace {

using Curve = double (*)(double);

double linear(double u)
{
    return u;
}

template<int Exponent>
double power(double u)
{
    return std::pow(u, Exponent);
}

double sine(double u)
{
    return 1 - std::sin((1 - u) * std::numbers::pi / 2);
}

// At 0 this gives 2 to the power of -10, about 0.001, instead of 0.
double exponential(double u)
{
    return std::exp2(10 * (u - 1));
}

double circular(double u)
{
    return 1 - std::sqrt(1 - u * u);
}

/// An "out" curve is its "in" curve turned about the centre.
template<Curve In>
double out(double u)
{
    return 1 - In(1 - u);
}

template<Curve In>
double inOut(double u)
{
    return u < 0.5 ? In(2 * u) / 2 : (1 + out<In>(2 * u - 1)) / 2;
}

// clang-format off
constexpr std::array<Curve, EaseTypes::CIRCULAR_IN_OUT + 1> CURVES{
    linear,
    power<2>,    out<power<2>>,    inOut<power<2>>,
    power<3>,    out<power<3>>,    inOut<power<3>>,
    power<4>,    out<power<4>>,    inOut<power<4>>,
    power<5>,    out<power<5>>,    inOut<power<5>>,
    sine,        out<sine>,        inOut<sine>,
    exponential, out<exponential>, inOut<exponential>,
    circular,    out<circular>,    inOut<circular>,
};
// clang-format on

} // namespace

double Easer::getValue(unsigned easeType, Milliseconds elapsed, Milliseconds duration)
{
    if (duration <= 0)
        return 1;
    const Curve curve = easeType < CURVES.size() ? CURVES[easeType] : linear;
    return curve(std::clamp(double(elapsed) / duration, 0.0, 1.0));
}

} // namespace kardelo
