#pragma once

#include "frame/dsp/RelaxedAtomic.h"
#include <juce_audio_basics/juce_audio_basics.h>

namespace mg
{

/** A linearly smoothed parameter value. The parameter update writes its target on any thread; the
    audio thread hands that target to the smoother at the start of each block (beginBlock()) and then
    steps it once per sample frame.

    Before the first prepare() there is no ramp: prepare() starts from the latest target, or from the
    initial value when none came, and ramps from there to the next target. */
class SmoothedTarget
{
public:
    explicit SmoothedTarget (float initialValue = 0.0f) noexcept
        : smoother (initialValue), target (initialValue) {}

    /** Any thread: the value the smoother moves to from the next block on. */
    void setTarget (float value) noexcept { target = value; }

    /** Ends a running ramp at the latest target and sets the ramp length to
        floor (rampSeconds x sampleRate) steps. A rate that is not positive changes nothing. */
    void prepare (double sampleRate, double rampSeconds) noexcept
    {
        if (! (sampleRate > 0.0))
            return;

        smoother.setCurrentAndTargetValue (target);
        smoother.reset (sampleRate, rampSeconds);
    }

    /** Audio thread, at the start of a block. */
    void beginBlock() noexcept { smoother.setTargetValue (target); }

    /** Audio thread: one step, once per sample frame. */
    float next() noexcept { return smoother.getNextValue(); }

    /** Audio thread: `numSamples` steps at once, for a value that is held for a whole block.
        Returns the value after the last of them. */
    float skip (int numSamples) noexcept { return smoother.skip (numSamples); }

    float current() const noexcept { return smoother.getCurrentValue(); }

    /** Audio thread, after beginBlock(): whether a ramp is still under way (next() would move). */
    bool isRamping() const noexcept { return smoother.isSmoothing(); }

    /** Audio thread: where the running ramp ends (the target handed over at the block start). */
    float destination() const noexcept { return smoother.getTargetValue(); }

private:
    juce::SmoothedValue<float> smoother;
    RelaxedAtomic<float> target;
};

} // namespace mg
