#pragma once

#include "dsp/ChorusLine.h"
#include "frame/dsp/SmoothedGain.h"
#include <juce_dsp/juce_dsp.h>

/** The chorus's processing: input drive and cubic soft clip, the chorus voice on a wet copy, a
    low-passed tanh saturation of that copy, the mix with the dry copy, and the output gain with a
    second soft clip.

    Every parameter glides over 20 ms, one step per sample frame shared by all channels; a value set
    before prepare() is where the processing starts. */
class ChorusStage
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Low-pass at 12 kHz, Q 0.4 (kept under the suite's filter bound at low sample rates), written
        into the filters' existing coefficients. */
    void updateFilters();

    /** Processes the block in place: at most the prepared channels and block size. */
    void process (juce::AudioBuffer<float>& buffer, int numChannels) noexcept;

    /** Targets in the parameters' own units; written by the parameter update on any thread. */
    void setRate (float hz) noexcept             { chorus.rateHz.setTarget (hz); }
    void setDepth (float percent) noexcept       { chorus.depth.setTarget (percent / 100.0f); }
    void setDelay (float ms) noexcept            { chorus.centreDelayMs.setTarget (ms); }
    void setFeedback (float percent) noexcept    { chorus.feedback.setTarget (percent / 100.0f); }
    void setMix (float percent) noexcept         { mixPercent.setTarget (percent); }
    void setInputGain (float decibels) noexcept  { inputGain.setTarget (decibels); }
    void setOutputGain (float decibels) noexcept { outputGain.setTarget (decibels); }

private:
    float sampleRate = 44100.0f;
    std::array<juce::dsp::IIR::Filter<float>, 2> lowPass; // even channels, odd channels
    ChorusLine chorus;
    mg::SmoothedTarget mixPercent { 50.0f };
    mg::SmoothedGain inputGain, outputGain;
    juce::AudioBuffer<float> dry, wet;
};
