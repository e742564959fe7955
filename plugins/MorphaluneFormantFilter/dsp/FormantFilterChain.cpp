/*
 * Drives the input in place, runs the filter engine on a copy and mixes that copy back with the
 * driven signal. Memory and smoothers are set up in prepare, which must come before process.
 */
#include "dsp/FormantFilterChain.h"
#include "frame/dsp/GainStages.h"

void FormantFilterChain::prepare (double sampleRate, int maximumBlockSize, int numChannels)
{
    wet.setSize (juce::jmax (1, numChannels), juce::jmax (1, maximumBlockSize));

    engine.prepare (sampleRate);
    inputDb.prepare (sampleRate, FormantFilterEngine::rampSeconds);
    outputDb.prepare (sampleRate, FormantFilterEngine::rampSeconds);
    mixPercent.prepare (sampleRate, FormantFilterEngine::rampSeconds);
}

void FormantFilterChain::process (juce::AudioBuffer<float>& buffer, int numChannels)
{
    numChannels = juce::jmin (numChannels, buffer.getNumChannels(), wet.getNumChannels());
    // In release builds the assertion below disappears, and a block longer than wet is then
    // processed only up to the length of wet.
    const auto numSamples = juce::jmin (buffer.getNumSamples(), wet.getNumSamples());
    jassert (numSamples == buffer.getNumSamples());

    mg::driveFrames (buffer.getArrayOfWritePointers(), numChannels, numSamples, inputDb);
    for (int channel = 0; channel < numChannels; ++channel)
        wet.copyFrom (channel, 0, buffer, channel, 0, numSamples);

    // The view shares the memory of wet but has this block's length, so the engine does not run on
    // over old samples behind it.
    juce::AudioBuffer<float> wetBlock (wet.getArrayOfWritePointers(), numChannels, numSamples);
    engine.process (wetBlock, numChannels);

    // The driven input stays in the buffer as the dry copy.
    mg::mixFrames (buffer.getArrayOfWritePointers(), buffer.getArrayOfReadPointers(), wet.getArrayOfReadPointers(),
                   numChannels, numSamples, mixPercent, outputDb, [] (float y, float gain) { return mg::driveStage (y, gain); });
}
