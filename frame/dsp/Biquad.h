#pragma once

#include <juce_dsp/juce_dsp.h>

namespace mg
{

/** The second-order filter for bands that reach far below the sample rate: designed and run in double
    precision. In single precision such a band cannot be held: for a 10 Hz high-pass at 352.8 kHz
    1 + a1 + a2 is about 3e-8, under the rounding step of the coefficients, so the rounded design
    puts a pole on or outside the unit circle and the output grows to infinity within seconds. In
    double precision the same designs stay stable down to fractions of a hertz at 384 kHz; at the
    usual rates the results differ from the single-precision ones by rounding only. */
using Biquad = juce::dsp::IIR::Filter<double>;
using BiquadDesigns = juce::dsp::IIR::ArrayCoefficients<double>;

/** One single-precision sample through a biquad. */
inline float processSample (Biquad& filter, float sample) noexcept
{
    return static_cast<float> (filter.processSample (static_cast<double> (sample)));
}

} // namespace mg
