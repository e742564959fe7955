#pragma once

#include "frame/dsp/SmoothedTarget.h"
#include <juce_dsp/juce_dsp.h>

/** The bitcrusher: an arctangent drive whose gain is the volume, a gain reduction of up to 0.25 dB
    that grows with the mix, an amplitude quantiser whose step follows the crush amount (truncating
    towards zero), and the dry/wet mix. */
class BitcrusherStage
{
public:
    /** Ramps of floor (0.02 x rate) steps, every smoother at its latest target. */
    void prepare (double sampleRate) noexcept;

    /** Processes the block in place. The smoothers step once per sample frame; every channel of a
        frame uses the same values. */
    void process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept;

    /** The values one frame works with. */
    struct Frame
    {
        float gain;            // drive factor into the arctangent
        double wet;            // wet share, 0 to 1
        double compensation;   // 1 at mix 0 down to -0.25 dB at full mix
        double levels;         // quantiser steps per unit: 65536 at crush 0, 1 at crush 100
    };

    static Frame frameValues (float gainDb, float mixPercent, float crushPercent) noexcept;

    /** One sample through drive, quantiser and mix. */
    static float crush (float x, const Frame& frame) noexcept;

    static constexpr double rampSeconds = 0.02;

    // Parameter values, written by the parameter update on any thread.
    mg::SmoothedTarget bitDepth, mix, gainDb;

private:
    float sampleRate = 44100.0f;
};
