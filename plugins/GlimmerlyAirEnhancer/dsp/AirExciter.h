#pragma once

#include "frame/dsp/RelaxedAtomic.h"
#include <juce_dsp/juce_dsp.h>

/** The air exciter: a band taken from each channel at the "freq" frequency (a high-pass on even
    channels, a band-pass on odd ones, both Q 1.05), driven by up to 24 dB, shaped by a polynomial
    whose cubic term follows the inverse of "gain", added to the dry input and soft-clipped. */
class AirExciter
{
public:
    /** Ramps of 0.02 s with every smoother at its target, filters cleared and designed. */
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Advances the frequency by a whole block of `numSamples` and redesigns the filters when it
        moved; the frequency is constant within the block. */
    void updateFilters (int numSamples) noexcept;

    void process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept;

    // Parameter values, written by the parameter update on any thread and handed to the smoothers
    // at the start of each block.
    mg::RelaxedAtomic<float> airTarget { 50.0f };
    mg::RelaxedAtomic<float> freqTarget { 8000.0f };
    mg::RelaxedAtomic<float> gainTarget { 0.0f };

private:
    void designFilters (float frequency) noexcept;

    float sampleRate = 44100.0f;
    float designedFrequency = -1.0f;
    juce::SmoothedValue<float> air, freq, gain;
    juce::dsp::IIR::Filter<float> highPass;  // even channels
    juce::dsp::IIR::Filter<float> bandPass;  // odd channels
};
