#pragma once

#include "frame/dsp/RelaxedAtomic.h"
#include "frame/dsp/SoftClip.h"
#include <atomic>
#include <juce_audio_basics/juce_audio_basics.h>

namespace mg
{

/** The cubic soft clip followed by the limit to [-1, 1]. */
inline float softClipAndLimit (float x) noexcept
{
    return hardLimit (cubicSoftClip (x));
}

/** The suite's input and output stage: gain, cubic soft clip, limit to [-1, 1]. */
inline float driveStage (float x, float gain) noexcept
{
    return softClipAndLimit (gain * x);
}

/** (1 - wetShare) x dry + wetShare x wet, the share from 0 (all dry) to 1 (all wet). */
inline float dryWetMix (float dry, float wet, float wetShare) noexcept
{
    return (1.0f - wetShare) * dry + wetShare * wet;
}

/** The input end of a dry/wet chain: the first `numChannels` channels of `in` through the drive
    stage at `inputGain`, written into both `dry` and `wet` (`numSamples` samples each). */
inline void driveIntoCopies (const juce::AudioBuffer<float>& in, juce::AudioBuffer<float>& dry, juce::AudioBuffer<float>& wet,
                             int numChannels, int numSamples, float inputGain) noexcept
{
    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto* source = in.getReadPointer (channel);
        auto* dryOut = dry.getWritePointer (channel);
        auto* wetOut = wet.getWritePointer (channel);

        for (int n = 0; n < numSamples; ++n)
            dryOut[n] = wetOut[n] = driveStage (source[n], inputGain);
    }
}

inline float loadRelaxed (const std::atomic<float>& value) noexcept { return value.load (std::memory_order_relaxed); }
inline float loadRelaxed (const RelaxedAtomic<float>& value) noexcept { return value.load(); }

/** Mixes the first `numChannels` channels of `dry` and `wet` into `out` (which may be `dry`), channel
    by channel, and passes every mixed sample through `stage` (float -> float). The mix, in per cent,
    is read from `mixPercent` (a std::atomic<float> or mg::RelaxedAtomic<float>) for every sample, so
    a change made on another thread during the block takes effect from the next sample on. */
template <typename MixPercent, typename Stage>
void mixPerSample (float* const* out, const float* const* dry, const float* const* wet,
                   int numChannels, int numSamples, const MixPercent& mixPercent, Stage&& stage) noexcept
{
    for (int channel = 0; channel < numChannels; ++channel)
    {
        for (int n = 0; n < numSamples; ++n)
        {
            const auto m = loadRelaxed (mixPercent) / 100.0f;
            out[channel][n] = stage (dryWetMix (dry[channel][n], wet[channel][n], m));
        }
    }
}

/** The output end of a dry/wet chain: mixPerSample() of `dry` and `wet` into `out`, every mixed
    sample through the drive stage at `outputGain`. */
template <typename MixPercent>
void mixThenDrive (juce::AudioBuffer<float>& out, const juce::AudioBuffer<float>& dry, const juce::AudioBuffer<float>& wet,
                   int numChannels, int numSamples, const MixPercent& mixPercent, float outputGain) noexcept
{
    mixPerSample (out.getArrayOfWritePointers(), dry.getArrayOfReadPointers(), wet.getArrayOfReadPointers(),
                  numChannels, numSamples, mixPercent, [outputGain] (float y) { return driveStage (y, outputGain); });
}

} // namespace mg
