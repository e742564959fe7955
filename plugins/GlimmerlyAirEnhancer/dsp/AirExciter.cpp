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
    designScratch = Designs::makeHighPass (sampleRate, f, bandQ);
    designedFrequency = freq.current();
}

void AirExciter::designFilters (float frequency) noexcept
{
    if (frequency == designedFrequency)
        return;

    designedFrequency = frequency;
    const auto f = mg::clampFilterFrequency (frequency, sampleRate);
    mg::setCoefficients (highPass, Designs::makeHighPass (sampleRate, f, bandQ));
    mg::setCoefficients (bandPass, Designs::makeBandPass (sampleRate, f, bandQ));
}

AirExciter::Design AirExciter::designFor (float frequency) noexcept
{
    // Through a coefficients object, so that the values are normalised exactly as the filters'.
    const auto f = mg::clampFilterFrequency (frequency, sampleRate);
    const auto normalised = [this] (const std::array<float, 6>& values)
    {
        designScratch = values;
        Coefficients result;
        std::copy (designScratch.getRawCoefficients(), designScratch.getRawCoefficients() + numCoefficients, result.begin());
        return result;
    };

    return { normalised (Designs::makeHighPass (sampleRate, f, bandQ)), normalised (Designs::makeBandPass (sampleRate, f, bandQ)) };
}

void AirExciter::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    const auto& block = context.getOutputBlock();
    const auto numSamples = block.getNumSamples();

    freq.beginBlock();
    air.beginBlock();
    gain.beginBlock();

    if (! freq.isRamping())
    {
        designFilters (freq.current());
        processFrames (block, 0, numSamples, false);
        return;
    }

    for (size_t start = 0; start < numSamples; start += designInterval)
    {
        const auto length = juce::jmin ((size_t) designInterval, numSamples - start);
        const auto gliding = freq.isRamping();

        if (gliding)
        {
            const auto target = designFor (freq.skip ((int) length));
            const auto steps = static_cast<float> (length);
            const auto aim = [steps] (const float* from, const Coefficients& to, Coefficients& origin, Coefficients& step)
            {
                for (size_t k = 0; k < numCoefficients; ++k)
                {
                    origin[k] = from[k];
                    step[k] = (to[k] - from[k]) / steps;
                }
            };
            aim (highPass.coefficients->getRawCoefficients(), target.highPass, glideFrom.highPass, glideStep.highPass);
            aim (bandPass.coefficients->getRawCoefficients(), target.bandPass, glideFrom.bandPass, glideStep.bandPass);
            designedFrequency = -1.0f;  // the exact design follows once the glide ends
        }
        else
        {
            designFilters (freq.current());
        }

        processFrames (block, start, length, gliding);
    }
}

void AirExciter::processFrames (const juce::dsp::AudioBlock<float>& block, size_t start, size_t length, bool gliding) noexcept
{
    const auto numChannels = block.getNumChannels();
    auto* highPassValues = highPass.coefficients->getRawCoefficients();
    auto* bandPassValues = bandPass.coefficients->getRawCoefficients();

    for (size_t frame = 0; frame < length; ++frame)
    {
        const auto i = start + frame;

        if (gliding)
        {
            const auto t = static_cast<float> (frame + 1);
            for (size_t k = 0; k < numCoefficients; ++k)
            {
                highPassValues[k] = glideFrom.highPass[k] + t * glideStep.highPass[k];
                bandPassValues[k] = glideFrom.bandPass[k] + t * glideStep.bandPass[k];
            }
        }

        // One step of each smoother per sample frame, shared by its channels.
        const auto drive = mg::gainFromDecibels (air.next() / 100.0f * 24.0f);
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
