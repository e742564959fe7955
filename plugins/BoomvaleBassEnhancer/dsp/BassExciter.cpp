#include "dsp/BassExciter.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/FilterLimits.h"
#include "frame/dsp/SampleRate.h"
#include <cmath>

namespace
{
    using Designs = mg::BiquadDesigns;
    constexpr double bassQ = 0.4, harmonicQ = 0.3;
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
    const auto rate = static_cast<double> (sampleRate);
    const auto bass = Designs::makeBandPass (rate, mg::clampFilterFrequency (0.5 * static_cast<double> (frequency), rate), bassQ);
    const auto harmonics = Designs::makeBandPass (rate, mg::clampFilterFrequency (static_cast<double> (frequency), rate), harmonicQ);
    for (auto& filter : bassBand)
        filter.setCoefficients (bass);
    for (auto& filter : harmonicBand)
        filter.setCoefficients (harmonics);
}

void BassExciter::updateFilters (int numSamples) noexcept
{
    freq.beginBlock();
    designFilters (freq.skip (numSamples));
}

void BassExciter::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    const auto numChannels = block.getNumChannels();
    const auto numSamples = block.getNumSamples();

    updateFilters (static_cast<int> (numSamples));
    intensity.beginBlock();
    gain.beginBlock();

    const auto preGain = mg::gainFromDecibels (preGainDb);
    const auto cubicWeight = std::pow (10.0f, -0.3f);

    for (size_t i = 0; i < numSamples; ++i)
    {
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
