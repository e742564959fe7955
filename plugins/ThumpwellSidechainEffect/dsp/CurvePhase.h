#pragma once

#include <array>
#include <cmath>

/** Where the gain curve is inside its table, in table frames within [0, frames). */
class CurvePhase
{
public:
    /** The number of cycles per bar of four beats for each "rate" index ("1/64" to "1 BAR"). */
    static constexpr std::array<int, 7> divisors { 64, 32, 16, 8, 4, 2, 1 };

    /** The length of one cycle in seconds: a bar at the tempo divided by the rate's divisor (an
        index outside the list uses 4); a cycle that is not above 0 lasts half a second. */
    static float cycleSeconds (double bpm, float rateIndex) noexcept
    {
        const auto bar = static_cast<float> (60.0 / bpm * 4.0);
        const auto index = static_cast<int> (rateIndex);
        const auto divisor = index >= 0 && index < (int) divisors.size() ? divisors[(size_t) index] : 4;
        const auto cycle = bar / static_cast<float> (divisor);
        return cycle > 0.0f ? cycle : 0.5f;
    }

    /** Table frames per sample. An endless cycle or an unusable sample rate hold the curve (0). */
    static float increment (float frames, float cycle, double sampleRate) noexcept
    {
        const auto perSample = frames / cycle / static_cast<float> (sampleRate);
        return std::isfinite (perSample) && perSample > 0.0f ? perSample : 0.0f;
    }

    /** Starts the curve at an offset in degrees of the cycle (360 is the same as 0). */
    void restart (float offsetDegrees, float frames) noexcept
    {
        phase = 0.0f;
        advance (offsetDegrees / 360.0f * frames, frames);
    }

    /** Moves on by `step` frames and wraps into [0, frames), however large the step. */
    void advance (float step, float frames) noexcept
    {
        phase += step;
        if (phase >= frames)
            phase = std::fmod (phase, frames);
        if (! (phase >= 0.0f && phase < frames))
            phase = 0.0f;
    }

    float position() const noexcept { return phase; }

private:
    float phase = 0.0f;
};
