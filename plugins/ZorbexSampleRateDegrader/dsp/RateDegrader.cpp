#include "dsp/RateDegrader.h"
#include "frame/dsp/GainStages.h"

namespace
{
    bool degrades (double ratio) noexcept { return ratio > 0.0 && ratio < RateDegrader::passThroughFrom; }

    /** The ratio the stream runs at: a ratio of 0.99 to 1 as it is (the stream carries on while
        the output fades to the signal), anything unusable as 1. */
    double streamRatio (double ratio) noexcept { return ratio > 0.0 && ratio <= 1.0 ? ratio : 1.0; }
}

void RateDegrader::prepare (int maximumBlockSize, int fadeSamples)
{
    const auto blockSize = juce::jmax (1, maximumBlockSize);

    // A block keeps at most one sample more than its length; a few more wait from the last block.
    kept.setSize (maxChannels, juce::jmax (blockSize, restartLength) + 4);
    degraded.setSize (maxChannels, juce::jmax (blockSize, restartLength));
    recent.setSize (maxChannels, restartLength);
    shares.assign ((size_t) blockSize, 0.0f);

    fadeStep = fadeSamples > 0 ? 1.0f / static_cast<float> (fadeSamples) : 1.0f;
    started = false;
    reset();
}

void RateDegrader::reset() noexcept
{
    for (auto& interpolator : interpolators)
        interpolator.reset();

    // One silent kept sample ahead of the interpolators: their lead that never runs out.
    kept.clear();
    waiting = 1;
    untilNextPick = 0.0;
}

void RateDegrader::process (juce::AudioBuffer<float>& buffer, int channels, double ratio) noexcept
{
    processWith (buffer, channels, [ratio] (int) { return ratio; }, ratio, true);
}

void RateDegrader::process (juce::AudioBuffer<float>& buffer, int channels, const double* ratios, double destination) noexcept
{
    processWith (buffer, channels, [ratios] (int n) { return ratios[n]; }, destination, false);
}

template <typename RatioAt>
void RateDegrader::processWith (juce::AudioBuffer<float>& buffer, int channels, RatioAt ratioAt, double destination,
                                bool constantRatio) noexcept
{
    const auto numSamples = buffer.getNumSamples();
    channels = juce::jmin (channels, maxChannels, buffer.getNumChannels());

    if (numSamples == 0 || channels == 0 || numSamples > (int) shares.size()
        || numSamples + waiting + 1 > kept.getNumSamples())
        return;

    // The first block after preparing starts where its ratio is, without a fade; there was no
    // input before it, so its first sample stands for that input.
    if (! started)
    {
        degradedShare = degrades (ratioAt (0)) ? 1.0f : 0.0f;
        for (int c = 0; c < channels; ++c)
            juce::FloatVectorOperations::fill (recent.getWritePointer (c), buffer.getSample (c, 0), restartLength);
        started = true;
    }

    const auto shareTarget = degrades (destination) ? 1.0f : 0.0f;

    const auto startShare = degradedShare;
    const auto settled = startShare == shareTarget;
    if (! settled)
    {
        auto share = startShare;
        for (int n = 0; n < numSamples; ++n)
        {
            share = shareTarget > share ? juce::jmin (shareTarget, share + fadeStep) : juce::jmax (shareTarget, share - fadeStep);
            shares[(size_t) n] = share;
        }
        degradedShare = share;
    }

    if (settled && startShare == 0.0f)
    {
        rememberInput (buffer, channels);
        return;
    }

    if (startShare == 0.0f)
        restartFromRecentInput (channels);
    rememberInput (buffer, channels);

    const auto streamRatioAt = [&ratioAt] (int n) { return streamRatio (ratioAt (n)); };
    auto* const* signal = buffer.getArrayOfWritePointers();

    if (settled)
    {
        runStream (signal, signal, channels, numSamples, streamRatioAt, constantRatio);
        return;
    }

    auto* const* stream = degraded.getArrayOfWritePointers();
    runStream (signal, stream, channels, numSamples, streamRatioAt, constantRatio);
    for (int c = 0; c < channels; ++c)
        for (int n = 0; n < numSamples; ++n)
            signal[c][n] = mg::dryWetMix (signal[c][n], stream[c][n], shares[(size_t) n]);
}

template <typename RatioAt>
void RateDegrader::runStream (const float* const* input, float* const* output, int channels, int numSamples,
                              RatioAt ratioAt, bool constantRatio) noexcept
{
    // Keep the input samples in which the kept-sample clock passes a whole number.
    auto available = waiting;
    auto until = untilNextPick;
    for (int n = 0; n < numSamples; ++n)
    {
        const auto ratio = ratioAt (n);
        if (until < ratio)
        {
            for (int c = 0; c < channels; ++c)
                kept.setSample (c, available, input[c][n]);
            ++available;
            until += 1.0;
        }
        until -= ratio;
    }
    untilNextPick = until;

    // Stretch them back over the block; what the interpolators have not read yet waits for the next.
    auto used = available;
    for (int c = 0; c < channels; ++c)
    {
        const auto* source = kept.getReadPointer (c);
        auto& interpolator = interpolators[(size_t) c];

        if (constantRatio)
        {
            used = interpolator.process (ratioAt (0), source, output[c], numSamples, available, 0);
            continue;
        }

        used = 0;
        for (int n = 0; n < numSamples; ++n)
            used += interpolator.process (ratioAt (n), source + used, output[c] + n, 1, available - used, 0);
    }

    waiting = juce::jlimit (0, available, available - used);
    for (int c = 0; c < channels; ++c)
    {
        auto* samples = kept.getWritePointer (c);
        std::copy (samples + (available - waiting), samples + available, samples);
    }
}

void RateDegrader::restartFromRecentInput (int channels) noexcept
{
    // The stream at the full rate over the last input samples: the interpolators' history then
    // holds them instead of silence, and the stream goes on from them.
    reset();
    runStream (recent.getArrayOfReadPointers(), degraded.getArrayOfWritePointers(), channels, restartLength,
               [] (int) { return 1.0; }, true);
}

void RateDegrader::rememberInput (const juce::AudioBuffer<float>& buffer, int channels) noexcept
{
    const auto numSamples = buffer.getNumSamples();
    const auto fresh = juce::jmin (numSamples, restartLength);

    for (int c = 0; c < channels; ++c)
    {
        auto* last = recent.getWritePointer (c);
        const auto* input = buffer.getReadPointer (c);

        std::copy (last + fresh, last + restartLength, last);
        std::copy (input + numSamples - fresh, input + numSamples, last + restartLength - fresh);
    }
}
