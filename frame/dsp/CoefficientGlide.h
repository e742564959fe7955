#pragma once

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

} // namespace mg
