#include "dsp/BassExciter.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/FilterLimits.h"
#include "frame/dsp/SampleRate.h"
#include <cmath>

namespace
{
    using Designs = mg::BiquadDesigns;
}

void BassExciter::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = mg::usableSampleRate (spec.sampleRate);

    intensity.prepare (sampleRate, 0.02);
    gain.prepare (sampleRate, 0.02);
    freq.prepare (sampleRate, 0.02);

    // The first design sizes the coefficient storage; later ones only overwrite it.
    designedFrequency = -1.0f;
    designFilters (freq.current());
    for (auto* filters : { &bassBand, &harmonicBand })
        for (auto& filter : *filters)
            filter.reset();
}

void BassExciter::designFilters (float frequency) noexcept
{
    if (frequency == designedFrequency)
        return;

    designedFrequency = frequency;
    const auto design = designFor (frequency);
    for (auto& filter : bassBand)
        filter.setNormalised (design.bass);
    for (auto& filter : harmonicBand)
        filter.setNormalised (design.harmonics);
}

BassExciter::Design BassExciter::designFor (float frequency) const noexcept
{
    const auto rate = static_cast<double> (sampleRate);
    const auto bass = Designs::makeBandPass (rate, mg::clampFilterFrequency (0.5 * static_cast<double> (frequency), rate), bassQ);
    const auto harmonics = Designs::makeBandPass (rate, mg::clampFilterFrequency (static_cast<double> (frequency), rate), harmonicsQ);
    return { mg::Biquad::normalised (bass), mg::Biquad::normalised (harmonics) };
}

void BassExciter::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    const auto& block = context.getOutputBlock();
    const auto numSamples = block.getNumSamples();

    freq.beginBlock();
    intensity.beginBlock();
    gain.beginBlock();

    mg::glideInRuns (
        freq, numSamples, designInterval,
        [this] (float frequency) { designFilters (frequency); },
        [this] (float reached, int length)
        {
            const auto target = designFor (reached);
            bassGlide.aim (bassBand[0].getNormalised().data(), target.bass, length);
            harmonicGlide.aim (harmonicBand[0].getNormalised().data(), target.harmonics, length);
            designedFrequency = -1.0f;  // the exact design follows once the glide ends
        },
        [this, &block] (size_t start, size_t length, bool gliding) { processFrames (block, start, length, gliding); });
}

void BassExciter::processFrames (const juce::dsp::AudioBlock<float>& block, size_t start, size_t length, bool gliding) noexcept
{
    const auto numChannels = block.getNumChannels();
    const auto preGain = mg::gainFromDecibels (preGainDb);
    const auto cubicWeight = std::pow (10.0f, -0.3f);

    for (size_t frame = 0; frame < length; ++frame)
    {
        const auto i = start + frame;

        if (gliding)
        {
            mg::Biquad::Normalised bass, harmonics;
            bassGlide.write (frame, bass.data());
            harmonicGlide.write (frame, harmonics.data());
            for (auto& filter : bassBand)
                filter.setNormalised (bass);
            for (auto& filter : harmonicBand)
                filter.setNormalised (harmonics);
        }

        // One step of each smoother per sample frame, shared by its channels.
        const auto amount = intensity.next() / 100.0f;
        const auto outputGain = mg::gainFromDecibels (gain.next());

        for (size_t c = 0; c < numChannels; ++c)
        {
            const auto parity = c & 1;
            const auto x = block.getSample ((int) c, (int) i);
            const auto h = preGain * bassBand[parity].processSample (x);
            const auto y = harmonicBand[parity].processSample (h * h * h * cubicWeight + h * h + h);
            block.setSample ((int) c, (int) i, std::tanh (amount * y + x) * outputGain);
        }
    }
}
