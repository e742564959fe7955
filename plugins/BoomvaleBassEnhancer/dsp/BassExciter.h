#pragma once

#include "frame/dsp/Biquad.h"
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

    /** Advances the frequency by a whole block of `numSamples` and redesigns the filters when it
        moved; the frequency is constant within the block. */
    void updateFilters (int numSamples) noexcept;

    void process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept;

    // Parameter values: the parameter update sets the targets on any thread, the smoothers take them
    // at the start of each block.
    mg::SmoothedTarget intensity { 50.0f }, gain { 0.0f };
    mg::SmoothedTarget freq { 80.0f };  // stepped a whole block at a time

    static constexpr float preGainDb = 24.0f;

private:
    using Filters = std::array<mg::Biquad, 2>;  // even channels, odd channels

    void designFilters (float frequency) noexcept;

    float sampleRate = 44100.0f;
    float designedFrequency = -1.0f;
    Filters bassBand, harmonicBand;
};
