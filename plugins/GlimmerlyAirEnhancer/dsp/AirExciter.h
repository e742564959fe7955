#pragma once

#include "frame/dsp/SmoothedTarget.h"
#include <array>
#include <juce_dsp/juce_dsp.h>

/** The air exciter: a band taken from each channel at the "freq" frequency (a high-pass on even
    channels, a band-pass on odd ones, both Q 1.05), driven by up to 24 dB, shaped by a polynomial
    whose cubic term follows the inverse of "gain", added to the dry input and soft-clipped. */
class AirExciter
{
public:
    /** Ramps of 0.02 s with every smoother at its target, filters cleared and designed. */
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Every smoother steps once per sample frame. While the frequency glides, the filters are
        designed every `designInterval` frames for the frequency reached at the end of those frames
        and their coefficients move there in equal steps, one per frame; the filter states stay. At
        rest the filters hold the design of the frequency itself. */
    void process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept;

    static constexpr int designInterval = 16;

    // Parameter values: the parameter update sets the targets on any thread, the smoothers take them
    // at the start of each block.
    mg::SmoothedTarget air { 50.0f }, gain { 0.0f }, freq { 8000.0f };

private:
    static constexpr size_t numCoefficients = 5;  // b0, b1, b2, a1, a2 over a0, as the filters keep them
    using Coefficients = std::array<float, numCoefficients>;

    /** A band-pass and high-pass pair of coefficient sets. */
    struct Design { Coefficients highPass {}, bandPass {}; };

    void designFilters (float frequency) noexcept;
    Design designFor (float frequency) noexcept;
    void processFrames (const juce::dsp::AudioBlock<float>& block, size_t start, size_t length, bool gliding) noexcept;

    float sampleRate = 44100.0f;
    float designedFrequency = -1.0f;
    juce::dsp::IIR::Filter<float> highPass;  // even channels
    juce::dsp::IIR::Filter<float> bandPass;  // odd channels

    // While the frequency glides: the coefficients at the start of the current frames, and each
    // frame's step towards the design at their end.
    Design glideFrom, glideStep;
    juce::dsp::IIR::Coefficients<float> designScratch;  // sized in prepare, reused for every design
};
