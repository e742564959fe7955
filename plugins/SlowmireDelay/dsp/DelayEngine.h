#pragma once

#include "frame/dsp/SmoothedTarget.h"
#include <juce_dsp/juce_dsp.h>

/** The delay's processing: a note-length delay time at the host's tempo (one line per channel,
    at most 2 seconds), feedback in decibels, a normal and a ping-pong mode, and a low cut
    (high-pass) and a high cut (low-pass) on the delayed signal, scaled by the mix.

    The smoothed values advance once per sample frame; every channel of a frame uses the same
    value. Targets are written by the parameter update on any thread and handed to the smoothers
    at the start of every block. */
class DelayEngine
{
public:
    static constexpr int numNotes = 19;     // "1/64 T" to "1 BAR"
    static constexpr float maxDelaySeconds = 2.0f;

    DelayEngine();

    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Sets the ramp lengths (0.5 s for the time, 0.02 s for the others), ending running ramps at
        their targets, turns ping-pong off until the next parameter update and clears the filters. */
    void reset();

    /** Processes the block in place; `bpm` should be above 0 (120 is used otherwise). */
    void process (const juce::dsp::ProcessContextReplacing<float>& context, float bpm);

    /** The delay of note `index` (truncated, 0 to 18) in samples, limited to the line's length. */
    float delayInSamples (float index, float bpm) const noexcept;

    // Written by the parameter update, on any thread.
    mg::SmoothedTarget noteIndex, feedbackDb, lowCutHz, highCutHz, mixPercent;
    mg::RelaxedAtomic<bool> pingPongOn { false };

private:
    /** The values of one sample frame: steps every smoother once, sets the delay and the cut-offs. */
    struct Frame { float wet, dry, feedbackGain; };
    Frame nextFrame (float bpm);

    float filter (int channel, float sample) noexcept;
    void processNormal (juce::dsp::AudioBlock<float>& block, float bpm);
    void processPingPong (juce::dsp::AudioBlock<float>& block, float bpm);

    using Line = juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Linear>;
    Line delayLine;
    std::array<float, numNotes> noteBeats {};
    juce::dsp::StateVariableTPTFilter<float> highPass, lowPass;
    float sampleRate = 44100.0f;
    float maxDelay = 0.0f;
    size_t preparedChannels = 0;
    float lowCutInUse = -1.0f, highCutInUse = -1.0f;
};
