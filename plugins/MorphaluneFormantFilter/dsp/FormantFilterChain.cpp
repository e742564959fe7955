/*
 * Runs a block through two working copies: the driven input goes into both, the engine filters
 * one, and the mix of the two is written back.
 */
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
    // Limiting both counts to the prepared sizes keeps the passes inside the working copies.
    numChannels = juce::jmin (numChannels, buffer.getNumChannels(), wet.getNumChannels());
    const auto numSamples = juce::jmin (buffer.getNumSamples(), wet.getNumSamples());
    jassert (numSamples == buffer.getNumSamples());

    mg::driveIntoCopies (buffer, dry, wet, numChannels, numSamples, mg::gainFromDecibels (inputDb.load()));

    // A view onto the wet copy, without allocation, so the engine stops at this block's length.
    juce::AudioBuffer<float> wetBlock (wet.getArrayOfWritePointers(), numChannels, numSamples);
    engine.process (wetBlock, numChannels);

    mg::mixThenDrive (buffer, dry, wet, numChannels, numSamples, mixPercent, mg::gainFromDecibels (outputDb.load()));
}
