#pragma once

#include "frame/dsp/Biquad.h"
#include <juce_dsp/juce_dsp.h>

/** The widening path of the stereo widener: the mono sum high-passed (second-order Butterworth, in double precision: its
    cutoff reaches down to 10 Hz) and
    delayed with linear interpolation between the two neighbouring stored samples. */
class WideningDelay
{
public:
    /** Sizes the delay for up to 30 ms at the given rate. Allocates: call from prepare only. */
    void prepare (double sampleRate);

    /** Clears the filter and the delay and sets both to these values. */
    void reset (float cutoffHz, float delayInSamples);

    /** One mono sample in, the high-passed sample from `delayInSamples` ago out. The filter is
        redesigned only when the cutoff differs from the last one. */
    float processSample (float mono, float cutoffHz, float delayInSamples) noexcept;

    float maximumDelayInSamples() const noexcept { return static_cast<float> (delayLine.getMaximumDelayInSamples()); }

private:
    void setCutoff (float cutoffHz) noexcept;

    float sampleRate = 44100.0f;
    float designedCutoff = -1.0f;
    mg::Biquad highPass;
    juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Linear> delayLine;
};
