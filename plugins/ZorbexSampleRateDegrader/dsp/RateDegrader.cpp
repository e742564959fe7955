#include "dsp/RateDegrader.h"

void RateDegrader::prepare (int maximumBlockSize)
{
    // A block keeps at most one sample more than its length; a few more wait from the last block.
    kept.setSize (maxChannels, juce::jmax (1, maximumBlockSize) + 4);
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
    const auto numSamples = buffer.getNumSamples();
    channels = juce::jmin (channels, maxChannels, buffer.getNumChannels());

    if (! (ratio > 0.0 && ratio < passThroughFrom) || numSamples == 0 || channels == 0
        || numSamples + waiting + 1 > kept.getNumSamples())
        return;

    // Keep the input samples in which the kept-sample clock passes a whole number.
    auto available = waiting;
    auto until = untilNextPick;
    for (int n = 0; n < numSamples; ++n)
    {
        if (until < ratio)
        {
            for (int c = 0; c < channels; ++c)
                kept.setSample (c, available, buffer.getSample (c, n));
            ++available;
            until += 1.0;
        }
        until -= ratio;
    }
    untilNextPick = until;

    // Stretch them back over the block; what the interpolators have not read yet waits for the next.
    auto used = available;
    for (int c = 0; c < channels; ++c)
        used = interpolators[(size_t) c].process (ratio, kept.getReadPointer (c), buffer.getWritePointer (c),
                                                  numSamples, available, 0);

    waiting = juce::jlimit (0, available, available - used);
    for (int c = 0; c < channels; ++c)
    {
        auto* samples = kept.getWritePointer (c);
        std::copy (samples + (available - waiting), samples + available, samples);
    }
}
