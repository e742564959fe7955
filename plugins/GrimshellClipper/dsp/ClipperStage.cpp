/*
 * Clips audio in place with gains and a slope that are smoothed at the host's rate, even when the
 * block is oversampled. prepare sets the ramps, and process feeds their values to the stateless
 * clip.
 */
#include "dsp/ClipperStage.h"
#include "frame/dsp/SoftClip.h"
#include <cmath>

void ClipperStage::prepare (double newSampleRate) noexcept
{
    sampleRate = static_cast<float> (newSampleRate);
    gainDb.prepare (sampleRate, rampSeconds);
    outputDb.prepare (sampleRate, rampSeconds);
    slope.prepare (sampleRate, rampSeconds);
}

float ClipperStage::clip (float x, float gain, float slope, float outputGain) noexcept
{
    constexpr float twoOverPi = 0.63661975f;

    const auto driven = gain * x;
    const auto soft = mg::cubicSoftClip (driven);
    const auto arctangent = std::atan (driven);
    const auto hard = mg::hardLimit (driven);

    // With driven = 1 and slope 0 the soft blend is 0.9 * 1 + 0.1 * 0.5 = 0.95; slope 0.5 moves it
    // halfway to the hard clip's 1, giving 0.975.
    return ((1.0f - slope) * (0.9f * soft + 0.1f * twoOverPi * arctangent) + slope * hard) * outputGain;
}

void ClipperStage::process (const juce::dsp::ProcessContextReplacing<float>& context, int oversampling) noexcept
{
    auto& block = context.getOutputBlock();
    const auto numChannels = block.getNumChannels();
    const auto numSamples = block.getNumSamples();
    // At least 1, as the modulo below would otherwise divide by zero.
    const auto framesPerStep = static_cast<size_t> (juce::jmax (1, oversampling));

    gainDb.beginBlock();
    outputDb.beginBlock();
    slope.beginBlock();

    float gain = 0.0f, k = 0.0f, outputGain = 0.0f;
    for (size_t n = 0; n < numSamples; ++n)
    {
        // At a factor of 4 the smoothers step on frames 0, 4, 8 and so on.
        if (n % framesPerStep == 0)
        {
            gain = gainDb.next();
            k = slope.next();
            outputGain = outputDb.next();
        }

        for (size_t channel = 0; channel < numChannels; ++channel)
        {
            auto* samples = block.getChannelPointer (channel);
            samples[n] = clip (samples[n], gain, k, outputGain);
        }
    }
}
