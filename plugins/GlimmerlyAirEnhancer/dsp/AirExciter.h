#pragma once

#include "frame/dsp/SmoothedTarget.h"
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

    // Parameter values: the parameter update sets the targets on any thread, the smoothers take them
    // at the start of each block.
    mg::SmoothedTarget air { 50.0f }, gain { 0.0f };
    mg::SmoothedTarget freq { 8000.0f };  // stepped a whole block at a time

private:
    void designFilters (float frequency) noexcept;

    float sampleRate = 44100.0f;
    float designedFrequency = -1.0f;
    juce::dsp::IIR::Filter<float> highPass;  // even channels
    juce::dsp::IIR::Filter<float> bandPass;  // odd channels
};
