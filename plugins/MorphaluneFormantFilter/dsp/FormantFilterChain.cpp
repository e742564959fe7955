#include "dsp/FormantFilterChain.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/GainStages.h"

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
            dryOut[n] = wetOut[n] = mg::driveStage (in[n], inputGain);
    }

    juce::AudioBuffer<float> wetBlock (wet.getArrayOfWritePointers(), numChannels, numSamples);
    engine.process (wetBlock, numChannels);

    const auto outputGain = mg::gainFromDecibels (outputDb.load());
    mg::mixPerSample (buffer.getArrayOfWritePointers(), dry.getArrayOfReadPointers(), wet.getArrayOfReadPointers(),
                      numChannels, numSamples, mixPercent,
                      [outputGain] (float y) { return mg::driveStage (y, outputGain); });
}
