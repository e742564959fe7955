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

/** The coefficients of a set of second-order filters designed together for one frequency that
    glides (a SmoothedTarget stepped once per frame). At rest the filters hold the exact design of the
    frequency. While it moves, the frequency is stepped a run of `interval` frames at a time: at the
    start of a run the filters are designed for the frequency reached at its end and each walks there
    in equal steps, one per frame (CoefficientGlide).

    The runs follow each other from where a glide starts, across block ends: a run that a block end
    cuts goes on in the next block, so where the host cuts its blocks does not change the output. A
    target handed over within a run takes effect at the run's end.

    Holds no filter itself. `Filters` designs and holds them: `Designs design (float frequency)`
    gives every filter's coefficients (b0, b1, b2, a1, a2 over a0) for a frequency, and
    `apply (size_t filter, const Coefficients&)` writes one filter's; neither may allocate. */
template <typename Value, size_t numFilters>
class GlidingDesign
{
public:
    using Coefficients = std::array<Value, 5>;
    using Designs = std::array<Coefficients, numFilters>;

    static constexpr size_t interval = 16;

    /** For prepare: ends any walk and writes the design of `frequency` into the filters. */
    template <typename Filters>
    void reset (float frequency, Filters& filters)
    {
        framesLeft = 0;
        designedFrequency = -1.0f;
        rest (frequency, filters);
    }

    /** Goes through a block of `numSamples` frames, after frequency.beginBlock(): writes into the
        filters the coefficients each frame needs and then calls `frame (size_t index)` to process
        that frame. */
    template <typename Filters, typename Frame>
    void process (SmoothedTarget& frequency, size_t numSamples, Filters& filters, Frame&& frame)
    {
        for (size_t i = 0; i < numSamples;)
        {
            if (framesLeft == 0)
            {
                if (! frequency.isRamping())
                {
                    rest (frequency.current(), filters);
                    for (; i < numSamples; ++i)
                        frame (i);
                    return;
                }

                aim (filters.design (frequency.skip ((int) interval)));
            }

            for (const auto end = i + std::min (framesLeft, numSamples - i); i < end; ++i)
            {
                step (filters);
                frame (i);
            }
        }
    }

private:
    template <typename Filters>
    void rest (float frequency, Filters& filters)
    {
        if (frequency == designedFrequency)
            return;

        designedFrequency = frequency;
        written = filters.design (frequency);
        for (size_t k = 0; k < numFilters; ++k)
            filters.apply (k, written[k]);
    }

    void aim (const Designs& to) noexcept
    {
        for (size_t k = 0; k < numFilters; ++k)
            walks[k].aim (written[k].data(), to[k], (int) interval);

        framesTaken = 0;
        framesLeft = interval;
        designedFrequency = -1.0f;  // the exact design follows once the glide ends
    }

    template <typename Filters>
    void step (Filters& filters)
    {
        for (size_t k = 0; k < numFilters; ++k)
        {
            walks[k].write (framesTaken, written[k].data());
            filters.apply (k, written[k]);
        }

        ++framesTaken;
        --framesLeft;
    }

    std::array<CoefficientGlide<Value, 5>, numFilters> walks;
    Designs written {};  // what the filters hold
    float designedFrequency = -1.0f;
    size_t framesTaken = 0, framesLeft = 0;
};

} // namespace mg
