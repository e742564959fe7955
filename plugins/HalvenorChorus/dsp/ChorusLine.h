#pragma once

#include "frame/dsp/SmoothedTarget.h"
#include <juce_dsp/juce_dsp.h>

/** The chorus voice, wet only, after JUCE's dsp::Chorus: each channel runs through a linearly
    interpolated delay line read at a centre delay that a sine oscillator sweeps by up to 10 ms either
    side at full depth (never under 1 ms), with the line's last output, scaled by the feedback, taken
    off its input.

    Every setting glides over 20 ms, one step per sample frame shared by all channels, so a change of
    the centre delay or the depth moves the read position continuously. A setting made before
    prepare() is where the voice starts. */
class ChorusLine
{
public:
    static constexpr float maxCentreDelayMs = 50.0f;

    /** Sizes and clears the lines and the oscillator for the given rate, channels and block size, and ends running glides. */
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Processes the block in place; at most the prepared channels and block size. */
    void process (const juce::dsp::AudioBlock<float>& block) noexcept;

    // Targets, written by the parameter update on any thread.
    mg::SmoothedTarget rateHz { 0.6f };       // oscillator rate, 0.1 to 5 Hz
    mg::SmoothedTarget depth { 0.3f };        // 0 to 1
    mg::SmoothedTarget centreDelayMs { 20.0f };
    mg::SmoothedTarget feedback { 0.0f };     // 0 to 0.9

private:
    double sampleRate = 44100.0;
    float phase = 0.0f;
    juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Linear> line;
    std::vector<float> lastOutput;
    juce::AudioBuffer<float> frameValues;    // per sample frame: delay in samples, feedback
};
