#include "dsp/FormantFilterChain.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/SoftClip.h"

float FormantFilterChain::driveStage (float x, float gain) noexcept
{
    return mg::hardLimit (mg::cubicSoftClip (gain * x));
}

void FormantFilterChain::prepare (double sampleRate, int maximumBlockSize, int numChannels)
{
    dry.setSize (juce::jmax (1, numChannels), juce::jmax (1, maximumBlockSize));
    wet.setSize (juce::jmax (1, numChannels), juce::jmax (1, maximumBlockSize));
    engine.prepare (sampleRate);
}

void FormantFilterChain::process (juce::AudioBuffer<float>& buffer, int numChannels, const std::atomic<float>& mixPercent)
{
    numChannels = juce::jmin (numChannels, buffer.getNumChannels(), wet.getNumChannels());
    const auto numSamples = juce::jmin (buffer.getNumSamples(), wet.getNumSamples());
    jassert (numSamples == buffer.getNumSamples());

    const auto inputGain = mg::gainFromDecibels (inputDb.load());
    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto* in = buffer.getReadPointer (channel);
        auto* dryOut = dry.getWritePointer (channel);
        auto* wetOut = wet.getWritePointer (channel);

        for (int n = 0; n < numSamples; ++n)
            dryOut[n] = wetOut[n] = driveStage (in[n], inputGain);
    }

    juce::AudioBuffer<float> wetBlock (wet.getArrayOfWritePointers(), numChannels, numSamples);
    engine.process (wetBlock, numChannels);

    const auto outputGain = mg::gainFromDecibels (outputDb.load());
    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto* out = buffer.getWritePointer (channel);
        const auto* dryIn = dry.getReadPointer (channel);
        const auto* wetIn = wet.getReadPointer (channel);

        for (int n = 0; n < numSamples; ++n)
        {
            const auto m = mixPercent.load (std::memory_order_relaxed) / 100.0f;
            out[n] = driveStage ((1.0f - m) * dryIn[n] + m * wetIn[n], outputGain);
        }
    }
}
