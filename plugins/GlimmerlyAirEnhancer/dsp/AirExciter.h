#pragma once

#include "frame/dsp/CoefficientGlide.h"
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

    /** Every smoother steps once per sample frame. While the frequency glides, both filters walk to
        their designs in runs of frames (mg::GlidingDesign), the filter states stay; at rest the
        filters hold the design of the frequency itself. */
    void process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept;

    // Parameter values: the parameter update sets the targets on any thread, the smoothers take them
    // at the start of each block.
    mg::SmoothedTarget air { 50.0f }, gain { 0.0f }, freq { 8000.0f };

private:
    /** The high-pass (filter 0) and the band-pass (filter 1). */
    using Glide = mg::GlidingDesign<float, 2>;

    struct Bands
    {
        /** Through a coefficients object, so that the values are normalised exactly as the filters'. */
        Glide::Designs design (float frequency) noexcept;
        void apply (size_t filter, const Glide::Coefficients& coefficients) noexcept;

        float sampleRate = 44100.0f;
        juce::dsp::IIR::Filter<float> highPass;  // even channels
        juce::dsp::IIR::Filter<float> bandPass;  // odd channels
        juce::dsp::IIR::Coefficients<float> designScratch;  // sized in prepare, reused for every design
    };

    Bands bands;
    Glide glide;
};
