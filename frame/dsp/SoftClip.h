#pragma once

#include <algorithm>

namespace mg
{

/** The suite's cubic soft clip: 1.5 x - 0.5 x^3 on an input limited to [-1, 1], worked in double
    precision and rounded to float. */
inline float cubicSoftClip (float x) noexcept
{
    const auto u = static_cast<double> (std::clamp (x, -1.0f, 1.0f));
    return static_cast<float> (1.5 * u - 0.5 * u * u * u);
}

/** Limits a sample to [-1, 1]. */
inline float hardLimit (float x) noexcept
{
    return std::clamp (x, -1.0f, 1.0f);
}

} // namespace mg
