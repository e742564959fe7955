#pragma once

#include <juce_dsp/juce_dsp.h>
#include <array>

namespace mg
{

/** A second-order IIR section for bands that reach far below the sample rate: designed and run in
    double precision. In single precision such a band cannot be held: for a 10 Hz high-pass at
    352.8 kHz 1 + a1 + a2 is about 3e-8, under the rounding step of the coefficients, so the rounded
    design puts a pole on or outside the unit circle and the output grows to infinity within
    seconds. In double precision the same designs stay stable down to fractions of a hertz at
    384 kHz; at the usual rates the results differ from the single-precision ones by rounding only.

    The step is JUCE's (transposed direct form II); the coefficients live in the object, so a new
    design never allocates. Until it gets one, the section passes its input through. */
class Biquad
{
public:
    /** Takes a design { b0, b1, b2, a0, a1, a2 } (BiquadDesigns), normalised by a0; the state is kept. */
    void setCoefficients (const std::array<double, 6>& design) noexcept
    {
        const auto a0Inv = design[3] != 0.0 ? 1.0 / design[3] : 0.0;
        b0 = design[0] * a0Inv;
        b1 = design[1] * a0Inv;
        b2 = design[2] * a0Inv;
        a1 = design[4] * a0Inv;
        a2 = design[5] * a0Inv;
    }

    void reset() noexcept { s1 = s2 = 0.0; }

    float processSample (float sample) noexcept
    {
        const auto x = static_cast<double> (sample);
        const auto y = b0 * x + s1;
        s1 = b1 * x - a1 * y + s2;
        s2 = b2 * x - a2 * y;
        return static_cast<float> (y);
    }

private:
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double s1 = 0.0, s2 = 0.0;
};

/** JUCE's designs, worked out in double precision. */
using BiquadDesigns = juce::dsp::IIR::ArrayCoefficients<double>;

/** Whether a second-order band at `frequency` is far enough below `sampleRate` (under 1e-4 of it)
    that a single-precision design of it can turn unstable: 10 Hz from 100 kHz up, for example. */
inline bool needsDoublePrecision (double frequency, double sampleRate) noexcept
{
    return frequency < 1.0e-4 * sampleRate;
}

} // namespace mg
