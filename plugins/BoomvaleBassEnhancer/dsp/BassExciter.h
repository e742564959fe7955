#pragma once

#include "frame/dsp/Biquad.h"
#include "frame/dsp/CoefficientGlide.h"
#include "frame/dsp/SmoothedTarget.h"
#include <array>
#include <juce_dsp/juce_dsp.h>

/** The bass exciter: each channel's bass band (a band-pass at half the "freq" frequency, Q 0.4) is
    raised by 24 dB and turned into harmonics by a polynomial, band-passed again at "freq" (Q 0.3),
    added to the dry input by "intensity", saturated with tanh and scaled by the output "gain". */
class BassExciter
{
public:
    /** Ramps of 0.02 s with every smoother at its target, filters cleared and designed. */
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Every smoother steps once per sample frame. While the frequency glides, both bands walk to
        their designs in runs of frames (mg::GlidingDesign), the filter states stay; at rest the
        filters hold the design of the frequency itself. */
    void process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept;

    // Parameter values: the parameter update sets the targets on any thread, the smoothers take them
    // at the start of each block.
    mg::SmoothedTarget intensity { 50.0f }, gain { 0.0f }, freq { 80.0f };

    static constexpr float preGainDb = 24.0f;
    static constexpr double bassQ = 0.4, harmonicsQ = 0.3;

private:
    /** The bass band (filter 0) and the harmonic band (filter 1), designed in double precision. */
    using Glide = mg::GlidingDesign<double, 2>;

    struct Bands
    {
        Glide::Designs design (float frequency) const noexcept;
        void apply (size_t band, const Glide::Coefficients& coefficients) noexcept;

        double sampleRate = 44100.0;
        std::array<mg::Biquad, 2> bass, harmonics;  // even channels, odd channels
    };

    Bands bands;
    Glide glide;
};
