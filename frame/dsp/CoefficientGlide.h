#pragma once

#include "frame/dsp/SmoothedTarget.h"
#include <algorithm>
#include <array>
#include <cstddef>

namespace mg
{

/** Moves a filter's coefficients from where they are to a new design in equal steps, one per sample
    frame, for a frequency that glides: the design is worked out only every few frames (for the
    frequency reached at their end) and the frames between walk there. Holds no filter itself; the
    caller writes each step into its own coefficient storage, so nothing is allocated. */
template <typename Value, size_t numCoefficients>
class CoefficientGlide
{
public:
    using Coefficients = std::array<Value, numCoefficients>;

    /** Starts a walk from `from` to `to` over `steps` frames. */
    void aim (const Value* from, const Coefficients& to, int steps) noexcept
    {
        const auto count = static_cast<Value> (steps);
        for (size_t k = 0; k < numCoefficients; ++k)
        {
            origin[k] = from[k];
            step[k] = (to[k] - from[k]) / count;
        }
    }

    /** Writes the coefficients after `frame` + 1 steps of the walk (frame counted from 0). */
    void write (size_t frame, Value* into) const noexcept
    {
        const auto t = static_cast<Value> (frame + 1);
        for (size_t k = 0; k < numCoefficients; ++k)
            into[k] = origin[k] + t * step[k];
    }

private:
    Coefficients origin {}, step {};
};

/** Goes through a block for a filter whose frequency smoother was handed its target (beginBlock()).
    At rest: `rest (frequency)`, then `frames (0, numSamples, false)`. While it glides: runs of
    `interval` frames; a run within the ramp first steps the smoother over the run and calls
    `aim (frequency reached, run length)`, a run after the ramp's end calls `rest (frequency)`; then
    `frames (start, length, gliding)` processes the run. */
template <typename Rest, typename Aim, typename Frames>
void glideInRuns (SmoothedTarget& frequency, size_t numSamples, size_t interval, Rest&& rest, Aim&& aim, Frames&& frames)
{
    if (! frequency.isRamping())
    {
        rest (frequency.current());
        frames ((size_t) 0, numSamples, false);
        return;
    }

    for (size_t start = 0; start < numSamples; start += interval)
    {
        const auto length = std::min (interval, numSamples - start);
        const auto gliding = frequency.isRamping();

        if (gliding)
            aim (frequency.skip ((int) length), (int) length);
        else
            rest (frequency.current());

        frames (start, length, gliding);
    }
}

} // namespace mg
