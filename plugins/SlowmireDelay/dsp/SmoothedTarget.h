#pragma once

#include "frame/dsp/RelaxedAtomic.h"
#include <juce_audio_basics/juce_audio_basics.h>

/** A linearly smoothed value whose target may be written on any thread. The target reaches the
    smoother only on the audio thread, through applyTarget() at the start of a block.

    Before the first prepare() there is no ramp: a target that arrived by then is where prepare()
    starts from. Without one the value starts at 0 and ramps to the first target. */
class SmoothedTarget
{
public:
    void setTarget (float value) noexcept
    {
        target = value;
        hasTarget = true;
    }

    /** Ends any ramp at the latest target and sets the ramp length (floor of seconds x rate steps). */
    void prepare (double sampleRate, double rampSeconds)
    {
        if (hasTarget)
            smoother.setCurrentAndTargetValue (target);

        smoother.reset (sampleRate, rampSeconds);
    }

    void applyTarget() noexcept
    {
        if (hasTarget)
            smoother.setTargetValue (target);
    }

    float next() noexcept { return smoother.getNextValue(); }
    float current() const noexcept { return smoother.getCurrentValue(); }

private:
    juce::SmoothedValue<float> smoother;
    mg::RelaxedAtomic<float> target { 0.0f };
    mg::RelaxedAtomic<bool> hasTarget { false };
};
