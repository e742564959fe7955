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

    /** Every smoother steps once per sample frame. While the frequency glides, the filters are
        designed every `designInterval` frames for the frequency reached at the end of those frames
        and their coefficients move there in equal steps, one per frame; the filter states stay. At
        rest the filters hold the design of the frequency itself. */
    void process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept;

    static constexpr int designInterval = 16;

    // Parameter values: the parameter update sets the targets on any thread, the smoothers take them
    // at the start of each block.
    mg::SmoothedTarget intensity { 50.0f }, gain { 0.0f }, freq { 80.0f };

    static constexpr float preGainDb = 24.0f;
    static constexpr double bassQ = 0.4, harmonicsQ = 0.3;

private:
    using Filters = std::array<mg::Biquad, 2>;  // even channels, odd channels

    using Glide = mg::CoefficientGlide<double, 5>;

    /** The two bands' coefficients for `frequency`. */
    struct Design { mg::Biquad::Normalised bass {}, harmonics {}; };

    void designFilters (float frequency) noexcept;
    Design designFor (float frequency) const noexcept;
    void processFrames (const juce::dsp::AudioBlock<float>& block, size_t start, size_t length, bool gliding) noexcept;

    float sampleRate = 44100.0f;
    float designedFrequency = -1.0f;
    Filters bassBand, harmonicBand;

    // While the frequency glides: each band's walk to the design at the end of the current frames.
    Glide bassGlide, harmonicGlide;
};
