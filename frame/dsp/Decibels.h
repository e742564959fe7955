#pragma once

#include <cmath>

namespace mg
{

/** Gain of a level in decibels: 10^(dB/20) above -100 dB, silence at and below it. */
template <typename T>
inline T gainFromDecibels (T decibels) noexcept
{
    return decibels > T (-100) ? static_cast<T> (std::pow (T (10), decibels * T (0.05))) : T (0);
}

} // namespace mg
