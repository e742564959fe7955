#pragma once

#include "dsp/FormantFilterEngine.h"
#include "frame/dsp/SmoothedGain.h"

/** The formant filter's whole signal path: input gain and soft clip, the formant engine on a wet
    copy, the mix with the dry copy, output gain and soft clip. Input, output and mix glide over
    20 ms, one step per sample frame. */
class FormantFilterChain
{
public:
    /** Sizes the wet copy, prepares the engine and ends any ramp at the latest values. */
    void prepare (double sampleRate, int maximumBlockSize, int numChannels);

    /** Processes the block in place (never longer than prepared). */
    void process (juce::AudioBuffer<float>& buffer, int numChannels);

    FormantFilterEngine engine;

    // Stage levels in decibels and the mix in per cent; their targets are written by the parameter
    // update on any thread.
    mg::SmoothedGain inputDb { 0.0f };
    mg::SmoothedGain outputDb { 0.0f };
    mg::SmoothedTarget mixPercent { 100.0f };

private:
    juce::AudioBuffer<float> wet;
};
