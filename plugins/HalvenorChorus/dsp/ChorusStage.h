#pragma once

#include "frame/dsp/RelaxedAtomic.h"
#include <juce_dsp/juce_dsp.h>

/** The chorus's processing: input drive and cubic soft clip, JUCE's chorus on a wet copy at full wet
    level, a low-passed tanh saturation of that copy, the mix with the dry copy, and the output gain
    with a second soft clip. */
class ChorusStage
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Low-pass at 12 kHz, Q 0.4 (kept under the suite's filter bound at low sample rates), written
        into the filters' existing coefficients. */
    void updateFilters();

    /** Processes the block in place. `mixPercent` is read for every sample, so a mix change made on
        another thread during the block takes effect from the next sample on. */
    void process (juce::AudioBuffer<float>& buffer, int numChannels, const std::atomic<float>& mixPercent);

    // Parameter values, in the parameters' own units; written by the parameter update on any thread.
    mg::RelaxedAtomic<float> rate { 0.6f };
    mg::RelaxedAtomic<float> depth { 30.0f };
    mg::RelaxedAtomic<float> delay { 20.0f };
    mg::RelaxedAtomic<float> feedback { 0.0f };
    mg::RelaxedAtomic<float> inputDb { 0.0f };
    mg::RelaxedAtomic<float> outputDb { 0.0f };

private:
    float sampleRate = 44100.0f;
    std::array<juce::dsp::IIR::Filter<float>, 2> lowPass; // even channels, odd channels
    juce::dsp::Chorus<float> chorus;
    juce::AudioBuffer<float> dry, wet;
};
