#pragma once

#include <cmath>
#include <limits>

namespace mg
{

/** The rate the processing works at: the host's rate, or 44.1 kHz when that is not a positive
    number a float can hold (no filter design or time in samples has a meaning then). */
inline float usableSampleRate (double sampleRate) noexcept
{
    const auto usable = sampleRate > 0.0 && sampleRate <= static_cast<double> (std::numeric_limits<float>::max());
    return usable ? static_cast<float> (sampleRate) : 44100.0f;
}

} // namespace mg
