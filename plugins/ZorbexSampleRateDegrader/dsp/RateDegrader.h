#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <array>

/** Lowers the effective sample rate of a signal: keeps one input sample per 1/ratio (the ratio is
    the share of the sample rate kept, below 0.99) and stretches the kept samples back to the full
    rate with a five-point Lagrange interpolator per channel.

    The picking grid and the interpolators run on as one stream across blocks: both count the same
    clock (`ratio` kept samples per input sample), and the interpolators start one kept sample
    behind, so they never run out of input and never interpolate towards made-up zeros, whatever
    the ratio and the block sizes. A ratio of 0.99 or more passes the block unchanged and leaves
    the stream where it was. */
class RateDegrader
{
public:
    static constexpr double passThroughFrom = 0.99;
    static constexpr int maxChannels = 2;

    /** Sizes the storage for blocks of up to `maximumBlockSize` samples and starts a new stream. */
    void prepare (int maximumBlockSize);

    /** Starts a new stream: silent history, nothing kept yet. */
    void reset() noexcept;

    /** Degrades the first `channels` channels (at most two) of the block in place. */
    void process (juce::AudioBuffer<float>& buffer, int channels, double ratio) noexcept;

private:
    std::array<juce::LagrangeInterpolator, maxChannels> interpolators;
    juce::AudioBuffer<float> kept;   // kept samples not yet read by the interpolators
    int waiting = 0;                 // how many, the same for every channel
    double untilNextPick = 0.0;      // on the kept-sample clock, in [0, 1)
};
