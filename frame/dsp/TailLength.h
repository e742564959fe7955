#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace mg
{

/** The quality of a second-order Butterworth section. */
inline constexpr double butterworthQ = 0.7071067811865476;

/** How far under a full-scale input's level a tail ends. */
inline constexpr double tailFloorDecibels = 90.0;

/** The seconds a feedback loop takes to fall under the tail floor once its input stops: one pass
    takes `loopSeconds` and multiplies the signal by `loopGain` (its magnitude); `gainAfterDb` is
    what the signal gains after the loop. A loop fed for long enough with a signal that repeats
    with it builds up to 1 / (1 - gain) times the input, so the fall starts there. Infinite where
    the gain is 1 or more: such a loop never decays. */
inline double feedbackTailSeconds (double loopSeconds, double loopGain, double gainAfterDb = 0.0) noexcept
{
    loopGain = std::abs (loopGain);
    if (! (loopGain < 1.0))
        return std::numeric_limits<double>::infinity();

    loopSeconds = std::max (0.0, loopSeconds);
    if (loopGain == 0.0)
        return loopSeconds;

    const auto buildUpDb = -20.0 * std::log10 (1.0 - loopGain);
    const auto fallPerPassDb = -20.0 * std::log10 (loopGain);
    const auto passes = (tailFloorDecibels + buildUpDb + gainAfterDb) / fallPerPassDb;
    return loopSeconds * std::max (1.0, passes);
}

/** The seconds a second-order section at `frequency` (Hz) with quality `q` takes to ring down
    under the tail floor, `gainDb` being its gain over a full-scale input: the decay of its slowest
    pole (one of two real poles where q is under 1/2). */
inline double ringDownSeconds (double frequency, double q, double gainDb = 0.0) noexcept
{
    const auto inverseTwoQ = 0.5 / q;
    const auto slowestRate = 2.0 * 3.141592653589793 * frequency
                           * (inverseTwoQ - std::sqrt (std::max (0.0, inverseTwoQ * inverseTwoQ - 1.0)));
    if (! (slowestRate > 0.0))
        return std::numeric_limits<double>::infinity();

    return (tailFloorDecibels + std::max (0.0, gainDb)) * std::log (10.0) / 20.0 / slowestRate;
}

} // namespace mg
