#pragma once

namespace kardelo {

/// Half of a length in whole pixels, so that what is centred with it stays sharp.
constexpr int half(double length)
{
    return int(length) >> 1;
}

} // namespace kardelo
