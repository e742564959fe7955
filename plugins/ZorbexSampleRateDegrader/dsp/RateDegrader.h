#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <array>
#include <vector>

/** Lowers the effective sample rate of a signal: keeps one input sample per 1/ratio (the ratio is
    the share of the sample rate kept, below 0.99) and stretches the kept samples back to the full
    rate with a five-point Lagrange interpolator per channel.

    The picking grid and the interpolators run on as one stream across blocks: both count the same
    clock (`ratio` kept samples per input sample, which may change from one sample to the next), and
    the interpolators start one kept sample behind, so they never run out of input and never
    interpolate towards made-up zeros, whatever the ratios and the block sizes.

    A ratio of 0.99 or more passes the signal unchanged. Between passing and degrading the output
    crossfades over the prepared fade length, so that a change across 0.99 does not jump from the
    signal to the stream, which lags it by a few samples. While the signal passes the stream rests;
    when it is needed again it restarts from the last input samples. */
class RateDegrader
{
public:
    static constexpr double passThroughFrom = 0.99;
    static constexpr int maxChannels = 2;

    /** Sizes the storage for blocks of up to `maximumBlockSize` samples, sets the crossfade length
        (0: none) and starts a new stream. */
    void prepare (int maximumBlockSize, int fadeSamples = 0);

    /** Starts a new stream: silent history, nothing kept yet. */
    void reset() noexcept;

    /** Degrades the first `channels` channels (at most two) of the block in place, at one ratio. */
    void process (juce::AudioBuffer<float>& buffer, int channels, double ratio) noexcept;

    /** The same with a ratio for every sample frame: `ratios` holds one per sample of the block, on
        their way to `destination`, which alone decides whether the output fades towards the
        stream or towards the signal. */
    void process (juce::AudioBuffer<float>& buffer, int channels, const double* ratios, double destination) noexcept;

private:
    /** How many of the last input samples a restarted stream begins from: more than the
        interpolators' history, so that none of its silence is left. */
    static constexpr int restartLength = 8;

    template <typename RatioAt>
    void processWith (juce::AudioBuffer<float>& buffer, int channels, RatioAt ratioAt, double destination,
                      bool constantRatio) noexcept;

    /** Runs the stream over `numSamples` input samples into `output`: one interpolator call per
        channel when the ratio is constant, one per sample otherwise. */
    template <typename RatioAt>
    void runStream (const float* const* input, float* const* output, int channels, int numSamples,
                    RatioAt ratioAt, bool constantRatio) noexcept;

    void restartFromRecentInput (int channels) noexcept;
    void rememberInput (const juce::AudioBuffer<float>& buffer, int channels) noexcept;

    std::array<juce::LagrangeInterpolator, maxChannels> interpolators;
    juce::AudioBuffer<float> kept;       // kept samples not yet read by the interpolators
    juce::AudioBuffer<float> degraded;   // the stream's output while it is crossfaded
    juce::AudioBuffer<float> recent;     // the last input samples, oldest first
    std::vector<float> shares;           // the degraded share of each sample frame of a block
    int waiting = 0;                     // how many, the same for every channel
    double untilNextPick = 0.0;          // on the kept-sample clock, in [0, 1)
    float degradedShare = 0.0f;          // 0: the signal passes, 1: the stream alone
    float fadeStep = 1.0f;
    bool started = false;                // whether a block came since preparing
};
