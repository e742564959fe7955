#pragma once

#include "frame/dsp/SmoothedTarget.h"
#include <juce_dsp/juce_dsp.h>

/** The saturator: a quarter of the drive as pre-gain into a tanh curve for positive values and a
    folded tanh-of-sinh curve for negative ones, the full drive as post-gain, a rational soft clip,
    the dry/wet mix, a make-up factor of 2.8 on the whole mix, and the output gain. */
class SaturationStage
{
public:
    /** Ramps of floor (0.02 x rate) steps, every smoother at its latest target. */
    void prepare (double sampleRate) noexcept;

    /** Processes the buffer in place. The smoothers step once per sample frame; every channel of a
        frame uses the same values. */
    void process (juce::AudioBuffer<float>& buffer) noexcept;

    /** One sample through the whole chain, with the frame's drive (dB), wet share and output (dB). */
    static float saturate (float x, float driveDb, float mix, float outputDb) noexcept;

    /** The waveshaper alone (before the post-gain). */
    static float shape (float d) noexcept;

    /** The rational soft clip: keeps the sign, lies in (-1, 1), about b for small b. */
    static float softClip (double b) noexcept;

    static constexpr double rampSeconds = 0.02;
    static constexpr double makeUp = 2.8;

    // Parameter values, written by the parameter update on any thread.
    mg::SmoothedTarget driveDb, mix, outputDb;

private:
    float sampleRate = 44100.0f;
};
