/*
 * Runs the exciter in place on each block. The filters are brought up to date first and then stay
 * fixed for the block, while drive and gain move with every sample frame. Each sample is filtered,
 * driven, shaped and added to its dry value. prepare must run before process, since it sets the
 * sample rate that later filter designs use.
 */
#include "dsp/AirExciter.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/FilterLimits.h"
#include "frame/dsp/SampleRate.h"
#include "frame/dsp/SoftClip.h"

namespace
{
    using Designs = juce::dsp::IIR::ArrayCoefficients<float>;
    constexpr float bandQ = 1.05f;
}

void AirExciter::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = mg::usableSampleRate (spec.sampleRate);

    air.prepare (sampleRate, 0.02);
    gain.prepare (sampleRate, 0.02);
    freq.prepare (sampleRate, 0.02);

    const auto f = mg::clampFilterFrequency (freq.current(), sampleRate);
    mg::prepareFilter (highPass, Designs::makeHighPass (sampleRate, f, bandQ));
    mg::prepareFilter (bandPass, Designs::makeBandPass (sampleRate, f, bandQ));
    // Keeps the unclamped frequency, because designFilters compares it with the smoother's raw
    // value.
    designedFrequency = freq.current();
}

void AirExciter::designFilters (float frequency) noexcept
{
    // Exact comparison is enough: a smoother at rest repeats its value, so a steady frequency
    // costs no redesign.
    if (frequency == designedFrequency)
        return;

    designedFrequency = frequency;
    const auto f = mg::clampFilterFrequency (frequency, sampleRate);
    mg::setCoefficients (highPass, Designs::makeHighPass (sampleRate, f, bandQ));
    mg::setCoefficients (bandPass, Designs::makeBandPass (sampleRate, f, bandQ));
}

void AirExciter::updateFilters (int numSamples) noexcept
{
    freq.beginBlock();
    designFilters (freq.skip (numSamples));
}

void AirExciter::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    const auto numChannels = block.getNumChannels();
    const auto numSamples = block.getNumSamples();

    // This also begins the block for freq, which is why only air and gain follow.
    updateFilters (static_cast<int> (numSamples));
    air.beginBlock();
    gain.beginBlock();

    for (size_t i = 0; i < numSamples; ++i)
    {
        // One step of each smoother per sample frame, shared by its channels.
        const auto drive = mg::gainFromDecibels (air.next() / 100.0f * 24.0f);
        // The cubic term grows with the square of the gain instead of its cube: at 20 dB,
        // shapeGain is 10 and cubicGain 0.1, so an input u gives 1000 u^3 * 0.1 = 100 u^3.
        const auto g = gain.next();
        const auto shapeGain = mg::gainFromDecibels (g);
        const auto cubicGain = mg::gainFromDecibels (-g);

        for (size_t c = 0; c < numChannels; ++c)
        {
            const auto x = block.getSample ((int) c, (int) i);
            const auto y = (c & 1) == 0 ? highPass.processSample (x) : bandPass.processSample (x);
            const auto m = shapeGain * mg::hardLimit (drive * mg::hardLimit (y));
            const auto added = mg::hardLimit (m * m * m * cubicGain + m * m + m);
            block.setSample ((int) c, (int) i, mg::cubicSoftClip (added + x));
        }
    }
}
