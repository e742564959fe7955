#pragma once

#include "frame/dsp/SmoothedGain.h"
#include "frame/dsp/SmoothedTarget.h"
#include <juce_dsp/juce_dsp.h>

/** The clipper's processing: an input gain into a blend of a cubic soft clip (0.9) and a scaled
    arctangent (0.1), crossfaded by the slope into a hard clip, then an output gain. */
class ClipperStage
{
public:
    /** Ramps of 0.02 s in single precision (881 steps at 44.1 kHz), every smoother at its target. */
    void prepare (double sampleRate) noexcept;

    /** Processes the block in place, at whatever rate it runs: `oversampling` frames of the block
        make one frame at the host's rate (1, or the oversampling factor). The smoothers step once
        per host frame, so a ramp lasts 0.02 s at every factor; every channel and every oversampled
        frame of a host frame use the same values. */
    void process (const juce::dsp::ProcessContextReplacing<float>& context, int oversampling = 1) noexcept;

    /** One sample through the blend, with the input and output gains as factors. */
    static float clip (float x, float gain, float slope, float outputGain) noexcept;

    static constexpr float rampSeconds = 0.02f;

    // Parameter values, written by the parameter update on any thread.
    mg::SmoothedGain gainDb, outputDb;
    mg::SmoothedTarget slope { 0.5f };

private:
    float sampleRate = 44100.0f;
};
