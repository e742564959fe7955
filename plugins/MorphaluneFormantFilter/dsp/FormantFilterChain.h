#pragma once

#include "dsp/FormantFilterEngine.h"

/** The formant filter's whole signal path: input gain and soft clip, the formant engine on a wet
    copy, the per-sample mix with the dry copy, output gain and soft clip. */
class FormantFilterChain
{
public:
    /** Sizes the working copies and prepares the engine. */
    void prepare (double sampleRate, int maximumBlockSize, int numChannels);

    /** Processes the block in place (never longer than prepared). `mixPercent` is read for every
        sample, so a mix change made on another thread during the block takes effect at once. */
    void process (juce::AudioBuffer<float>& buffer, int numChannels, const std::atomic<float>& mixPercent);

    FormantFilterEngine engine;

    // Stage levels in decibels, written by the parameter update on any thread.
    mg::RelaxedAtomic<float> inputDb { 0.0f };
    mg::RelaxedAtomic<float> outputDb { 0.0f };

private:
    juce::AudioBuffer<float> dry, wet;
};
