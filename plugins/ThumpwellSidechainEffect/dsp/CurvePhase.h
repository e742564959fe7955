#pragma once

#include <array>
#include <cmath>

/** Where the gain curve is inside its table, in table frames within [0, frames). The position and
    the step are kept in double precision: a single-precision position rounds every step by a good
    part of its last place, and the cycles drift off the tempo's beat as the song plays. */
class CurvePhase
{
public:
    /** The number of cycles per bar of four beats for each "rate" index ("1/64" to "1 BAR"). */
    static constexpr std::array<int, 7> divisors { 64, 32, 16, 8, 4, 2, 1 };

    /** The length of one cycle in seconds: a bar at the tempo divided by the rate's divisor (an
        index outside the list uses 4); a cycle that is not above 0 lasts half a second. */
    static double cycleSeconds (double bpm, float rateIndex) noexcept
    {
        const auto bar = 60.0 / bpm * 4.0;
        const auto index = static_cast<int> (rateIndex);
        const auto divisor = index >= 0 && index < (int) divisors.size() ? divisors[(size_t) index] : 4;
        const auto cycle = bar / static_cast<double> (divisor);
        return cycle > 0.0 ? cycle : 0.5;
    }

    /** Table frames per sample. An endless cycle or an unusable sample rate hold the curve (0). */
    static double increment (double frames, double cycle, double sampleRate) noexcept
    {
        const auto perSample = frames / cycle / sampleRate;
        return std::isfinite (perSample) && perSample > 0.0 ? perSample : 0.0;
    }

    /** Starts the curve at an offset in degrees of the cycle (360 is the same as 0). */
    void restart (float offsetDegrees, double frames) noexcept
    {
        phase = 0.0;
        advance (static_cast<double> (offsetDegrees) / 360.0 * frames, frames);
    }

    /** Moves on by `step` frames and wraps into [0, frames), however large the step. */
    void advance (double step, double frames) noexcept
    {
        phase += step;
        if (phase >= frames)
            phase = std::fmod (phase, frames);
        if (! (phase >= 0.0 && phase < frames))
            phase = 0.0;
    }

    double position() const noexcept { return phase; }

private:
    double phase = 0.0;
};
