/*
 * Adds a filtered, driven and shaped copy of each channel to its dry signal, then soft-clips the
 * sum. prepare must run before process, since it sizes the coefficient storage that Bands::design
 * and Bands::apply later overwrite. In process the glide object is handed the bands and a
 * per-frame function, so coefficient changes and audio share one loop.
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
    const auto sampleRate = mg::usableSampleRate (spec.sampleRate);

    air.prepare (sampleRate, 0.02);
    gain.prepare (sampleRate, 0.02);
    freq.prepare (sampleRate, 0.02);

    // The first designs size the coefficient storage; later ones only overwrite it.
    bands.sampleRate = sampleRate;
    const auto f = mg::clampFilterFrequency (freq.current(), sampleRate);
    mg::prepareFilter (bands.highPass, Designs::makeHighPass (sampleRate, f, bandQ));
    mg::prepareFilter (bands.bandPass, Designs::makeBandPass (sampleRate, f, bandQ));
    bands.designScratch = Designs::makeHighPass (sampleRate, f, bandQ);
    glide.reset (freq.current(), bands);
}

AirExciter::Glide::Designs AirExciter::Bands::design (float frequency) noexcept
{
    const auto f = mg::clampFilterFrequency (frequency, sampleRate);
    const auto normalised = [this] (const std::array<float, 6>& values)
    {
        designScratch = values;
        Glide::Coefficients result;
        // The array designs give six raw values, b0 b1 b2 a0 a1 a2; assigning them to the scratch
        // object divides by a0 and drops it, leaving the five values the filters use.
        std::copy (designScratch.getRawCoefficients(), designScratch.getRawCoefficients() + result.size(), result.begin());
        return result;
    };

    return { normalised (Designs::makeHighPass (sampleRate, f, bandQ)), normalised (Designs::makeBandPass (sampleRate, f, bandQ)) };
}

void AirExciter::Bands::apply (size_t filter, const Glide::Coefficients& coefficients) noexcept
{
    auto& into = filter == 0 ? highPass : bandPass;
    // Overwrites the values in place, so the filter keeps its state and nothing is allocated on
    // the audio thread.
    std::copy (coefficients.begin(), coefficients.end(), into.coefficients->getRawCoefficients());
}

void AirExciter::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    const auto& block = context.getOutputBlock();
    const auto numChannels = block.getNumChannels();

    freq.beginBlock();
    air.beginBlock();
    gain.beginBlock();

    glide.process (freq, block.getNumSamples(), bands, [&] (size_t i)
    {
        // One step of each smoother per sample frame, shared by its channels.
        const auto drive = mg::gainFromDecibels (air.next() / 100.0f * 24.0f);
        const auto g = gain.next();
        const auto shapeGain = mg::gainFromDecibels (g);
        const auto cubicGain = mg::gainFromDecibels (-g);

        for (size_t c = 0; c < numChannels; ++c)
        {
            const auto x = block.getSample ((int) c, (int) i);
            const auto y = (c & 1) == 0 ? bands.highPass.processSample (x) : bands.bandPass.processSample (x);
            const auto m = shapeGain * mg::hardLimit (drive * mg::hardLimit (y));
            // The square term is positive for either sign of m, which makes the shape asymmetric:
            // at gain 0 dB, m = 0.5 adds 0.875 but m = -0.5 adds -0.375.
            const auto added = mg::hardLimit (m * m * m * cubicGain + m * m + m);
            block.setSample ((int) c, (int) i, mg::cubicSoftClip (added + x));
        }
    });
}
