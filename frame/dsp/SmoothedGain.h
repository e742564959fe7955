#pragma once

#include "frame/dsp/Decibels.h"
#include "frame/dsp/GainStages.h"
#include "frame/dsp/SmoothedTarget.h"

namespace mg
{

/** A level in decibels that glides as a SmoothedTarget does, handed out as a gain factor. The gain
    is worked out again only when the level moved, so a level at rest costs no power function and
    gives the same gain as gainFromDecibels() of the level. */
class SmoothedGain
{
public:
    explicit SmoothedGain (float initialDecibels = 0.0f) noexcept
        : level (initialDecibels), lastDecibels (initialDecibels), gain (gainFromDecibels (initialDecibels)) {}

    /** Any thread: the level in dB the gain moves to from the next block on. */
    void setTarget (float decibels) noexcept { level.setTarget (decibels); }

    void prepare (double sampleRate, double rampSeconds) noexcept { level.prepare (sampleRate, rampSeconds); }

    /** Audio thread, at the start of a block. */
    void beginBlock() noexcept { level.beginBlock(); }

    /** Audio thread: one step, once per sample frame; the gain of the level reached. */
    float next() noexcept
    {
        const auto decibels = level.next();
        if (decibels != lastDecibels)
        {
            lastDecibels = decibels;
            gain = gainFromDecibels (decibels);
        }

        return gain;
    }

    /** Audio thread: whether a ramp is running, so that next() would still move the gain. */
    bool isRamping() const noexcept { return level.isRamping(); }

private:
    SmoothedTarget level;
    float lastDecibels, gain;
};

/** The suite's input stage with a gliding gain: the first `numChannels` channels through the drive
    stage, in place, the gain stepping once per sample frame. */
inline void driveFrames (float* const* channels, int numChannels, int numSamples, SmoothedGain& inputGain) noexcept
{
    inputGain.beginBlock();

    if (! inputGain.isRamping())
    {
        // At rest: one gain for the whole block, channel after channel.
        const auto gain = inputGain.next();
        for (int c = 0; c < numChannels; ++c)
            for (int n = 0; n < numSamples; ++n)
                channels[c][n] = driveStage (channels[c][n], gain);
        return;
    }

    for (int n = 0; n < numSamples; ++n)
    {
        const auto gain = inputGain.next();
        for (int c = 0; c < numChannels; ++c)
            channels[c][n] = driveStage (channels[c][n], gain);
    }
}

/** Mixes the first `numChannels` channels of `dry` and `wet` into `out` (which may be `dry`) by a
    gliding mix in per cent and passes every mixed sample with a gliding output gain through `stage`
    (float sample, float gain -> float). The mix and the gain step once per sample frame. */
template <typename Stage>
void mixFrames (float* const* out, const float* const* dry, const float* const* wet, int numChannels, int numSamples,
                SmoothedTarget& mixPercent, SmoothedGain& outputGain, Stage&& stage) noexcept
{
    mixPercent.beginBlock();
    outputGain.beginBlock();

    if (! mixPercent.isRamping() && ! outputGain.isRamping())
    {
        // At rest: one mix and one gain for the whole block, channel after channel.
        const auto wetShare = mixPercent.next() / 100.0f;
        const auto gain = outputGain.next();
        for (int c = 0; c < numChannels; ++c)
            for (int n = 0; n < numSamples; ++n)
                out[c][n] = stage (dryWetMix (dry[c][n], wet[c][n], wetShare), gain);
        return;
    }

    for (int n = 0; n < numSamples; ++n)
    {
        const auto wetShare = mixPercent.next() / 100.0f;
        const auto gain = outputGain.next();
        for (int c = 0; c < numChannels; ++c)
            out[c][n] = stage (dryWetMix (dry[c][n], wet[c][n], wetShare), gain);
    }
}

} // namespace mg
