#pragma once

#include "dsp/WideningDelay.h"
#include "frame/dsp/RelaxedAtomic.h"
#include "frame/dsp/SmoothedTarget.h"
#include <juce_dsp/juce_dsp.h>

/** The stereo widener: the high-passed mono sum, delayed by 2 ms (wideness 100 %) to 15 ms (300 %),
    is added to the left side and subtracted from the right while the direct signal is scaled down by
    the same amount; pan attenuates one side of the direct signal and the mono check folds the result
    to mono. A mono block passes unchanged. */
class StereoWidener
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Ramps of 0.02 s, every smoother at its target, delay and filter cleared, mono check off until
        the next block reads it. */
    void reset();

    void process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept;

    /** The delay in samples for a widening amount t in [0, 1]. */
    float delayInSamples (float t) const noexcept;

    // Parameter values: the parameter update sets the targets on any thread, the smoothers take them
    // at the start of each block.
    mg::SmoothedTarget wideness { 100.0f }, lowBypass { 10.0f }, pan { 0.0f };
    mg::RelaxedAtomic<bool> checkMonoTarget { false };

    static constexpr float minDelaySeconds = 0.002f;
    static constexpr float maxDelaySeconds = 0.015f;

private:
    static float wideningAmount (float widenessPercent) noexcept { return (widenessPercent / 100.0f - 1.0f) * 0.5f; }

    float sampleRate = 44100.0f;
    bool checkMono = false;
    WideningDelay widening;
};
