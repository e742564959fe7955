/*
 * Clips audio in place, with input and output gains smoothed in decibels and turned into factors
 * once per frame. prepare sets the ramps for the rate at which process will run.
 */
#include "dsp/ClipperStage.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/SoftClip.h"
#include <cmath>

void ClipperStage::prepare (double newSampleRate) noexcept
{
    sampleRate = static_cast<float> (newSampleRate);
    gainDb.prepare (sampleRate, rampSeconds);
    outputDb.prepare (sampleRate, rampSeconds);
}

float ClipperStage::clip (float x, float gain, float slope, float outputGain) noexcept
{
    // Scales the arctangent, whose limits are plus and minus pi / 2, to approach plus and minus 1.
    constexpr float twoOverPi = 0.63661975f;

    const auto driven = gain * x;
    const auto soft = mg::cubicSoftClip (driven);
    const auto arctangent = std::atan (driven);
    const auto hard = mg::hardLimit (driven);

    // The weights sum to 1 for any slope: at 0.5 they are 0.45 cubic, 0.05 arctangent and 0.5
    // hard.
    return ((1.0f - slope) * (0.9f * soft + 0.1f * twoOverPi * arctangent) + slope * hard) * outputGain;
}

void ClipperStage::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    const auto numChannels = block.getNumChannels();
    const auto numSamples = block.getNumSamples();

    gainDb.beginBlock();
    outputDb.beginBlock();
    // Read once, so a parameter change during the block cannot give its samples different slopes.
    const float k = slope;

    for (size_t n = 0; n < numSamples; ++n)
    {
        const auto gain = mg::gainFromDecibels (gainDb.next());
        const auto outputGain = mg::gainFromDecibels (outputDb.next());

        for (size_t channel = 0; channel < numChannels; ++channel)
        {
            auto* samples = block.getChannelPointer (channel);
            samples[n] = clip (samples[n], gain, k, outputGain);
        }
    }
}
