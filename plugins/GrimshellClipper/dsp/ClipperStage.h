#pragma once

#include "frame/dsp/RelaxedAtomic.h"
#include "frame/dsp/SmoothedTarget.h"
#include <juce_dsp/juce_dsp.h>

/** The clipper's processing: an input gain into a blend of a cubic soft clip (0.9) and a scaled
    arctangent (0.1), crossfaded by the slope into a hard clip, then an output gain. */
class ClipperStage
{
public:
    /** Ramps of 0.02 s in single precision (881 steps at 44.1 kHz), every smoother at its target. */
    void prepare (double sampleRate) noexcept;

    /** Processes the block in place, at whatever rate it runs (the oversampled one when oversampling).
        The smoothers step once per sample frame; every channel of a frame uses the same values. */
    void process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept;

    /** One sample through the blend, with the input and output gains as factors. */
    static float clip (float x, float gain, float slope, float outputGain) noexcept;

    static constexpr float rampSeconds = 0.02f;

    // Parameter values, written by the parameter update on any thread.
    mg::SmoothedTarget gainDb, outputDb;
    mg::RelaxedAtomic<float> slope { 0.0f }; // takes effect at once, from the next block

private:
    float sampleRate = 44100.0f;
};
