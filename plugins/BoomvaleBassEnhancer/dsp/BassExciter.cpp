/*
 * Adds harmonics made from each channel's low end to the dry signal, working in place. prepare()
 * has to run before the first block: it fixes the rate, then designs and clears the filters.
 * process() hands its per-frame work to the glide as a callback, and the glide asks Bands for new
 * designs and applies them while the frequency moves.
 */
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
    const auto sampleRate = mg::usableSampleRate (spec.sampleRate);

    intensity.prepare (sampleRate, 0.02);
    gain.prepare (sampleRate, 0.02);
    freq.prepare (sampleRate, 0.02);

    bands.sampleRate = static_cast<double> (sampleRate);
    // The rate has to be stored in the bands before this call, because the filters are designed
    // from it.
    glide.reset (freq.current(), bands);
    for (auto* filters : { &bands.bass, &bands.harmonics })
        for (auto& filter : *filters)
            filter.reset();
}

BassExciter::Glide::Designs BassExciter::Bands::design (float frequency) const noexcept
{
    // With freq at 80 Hz the bass band centres on 40 Hz and the harmonic band on 80 Hz.
    const auto bassBand = Designs::makeBandPass (sampleRate, mg::clampFilterFrequency (0.5 * static_cast<double> (frequency), sampleRate), bassQ);
    const auto harmonicBand = Designs::makeBandPass (sampleRate, mg::clampFilterFrequency (static_cast<double> (frequency), sampleRate), harmonicsQ);
    return { mg::Biquad::normalised (bassBand), mg::Biquad::normalised (harmonicBand) };
}

void BassExciter::Bands::apply (size_t band, const Glide::Coefficients& coefficients) noexcept
{
    for (auto& filter : band == 0 ? bass : harmonics)
        filter.setNormalised (coefficients);
}

void BassExciter::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    const auto& block = context.getOutputBlock();
    const auto numChannels = block.getNumChannels();
    const auto preGain = mg::gainFromDecibels (preGainDb);
    const auto cubicWeight = std::pow (10.0f, -0.3f);

    freq.beginBlock();
    intensity.beginBlock();
    gain.beginBlock();

    glide.process (freq, block.getNumSamples(), bands, [&] (size_t i)
    {
        // One step of each smoother per sample frame, shared by its channels.
        const auto amount = intensity.next() / 100.0f;
        const auto outputGain = mg::gainFromDecibels (gain.next());

        for (size_t c = 0; c < numChannels; ++c)
        {
            // Filter history is kept per parity, so left (0) and right (1) never mix.
            const auto parity = c & 1;
            const auto x = block.getSample ((int) c, (int) i);
            const auto h = preGain * bands.bass[parity].processSample (x);
            // The square adds even harmonics and the cube odd ones. The weight is about 0.5, so h
            // = 0.5 gives about 0.06 + 0.25 + 0.5 = 0.81. The band-pass also removes the constant
            // offset that the square brings.
            const auto y = bands.harmonics[parity].processSample (h * h * h * cubicWeight + h * h + h);
            block.setSample ((int) c, (int) i, std::tanh (amount * y + x) * outputGain);
        }
    });
}
