#include "dsp/RateDegrader.h"
#include "tests/support/PluginTestSupport.h"
#include <complex>

using namespace mg::test;

namespace
{
    /** Runs a signal through a degrader in blocks whose lengths cycle through `blockSizes`. */
    void degrade (RateDegrader& degrader, juce::AudioBuffer<float>& signal, double ratio, const std::vector<int>& blockSizes)
    {
        // The sizes repeat and the last block is cut to what is left: 48000 samples in blocks of
        // 441 make 108 full blocks and one of 372. Sizes must be above zero, or the loop would not
        // advance.
        size_t next = 0;
        for (int start = 0; start < signal.getNumSamples();)
        {
            const auto length = juce::jmin (blockSizes[next++ % blockSizes.size()], signal.getNumSamples() - start);
            // This buffer only points into the signal's memory, so the degrader's work in place
            // changes the signal itself.
            juce::AudioBuffer<float> block (signal.getArrayOfWritePointers(), signal.getNumChannels(), start, length);
            degrader.process (block, signal.getNumChannels(), ratio);
            start += length;
        }
    }

    // Covers all channels from sample `from` on. That start must lie inside the signal, since an
    // empty range gives 0 and would meet any upper limit.
    float largestDeviation (const juce::AudioBuffer<float>& signal, float value, int from)
    {
        float deviation = 0;
        for (int c = 0; c < signal.getNumChannels(); ++c)
            for (int n = from; n < signal.getNumSamples(); ++n)
                deviation = juce::jmax (deviation, std::abs (signal.getSample (c, n) - value));
        return deviation;
    }

    /** The amplitude of one frequency in a signal, through a Hann-windowed single-bin transform. */
    double amplitudeAt (const juce::AudioBuffer<float>& signal, int from, int length, double frequency, double sampleRate)
    {
        std::complex<double> sum;
        double windowSum = 0;
        for (int n = 0; n < length; ++n)
        {
            // The window falls to zero at both ends. Without it, a sine that does not fit the
            // length in whole periods would leak into the other frequencies and hide levels near
            // -140 dB.
            const auto window = 0.5 - 0.5 * std::cos (juce::MathConstants<double>::twoPi * n / (length - 1));
            sum += window * (double) signal.getSample (0, from + n)
                   * std::polar (1.0, -juce::MathConstants<double>::twoPi * frequency * n / sampleRate);
            windowSum += window;
        }
        // A real sine of amplitude A has half of it at the positive and half at the negative
        // frequency. Doubling the one bin and dividing by the window's sum gives A again.
        return 2.0 * std::abs (sum) / windowSum;
    }
}

TEST (RateDegrader, DCStaysDCAtEveryRatioAndBlockPattern)
{
    struct Pattern { const char* name; std::vector<int> sizes; };
    const std::vector<Pattern> patterns { { "441", { 441 } }, { "512", { 512 } }, { "512/499", { 512, 499 } } };

    for (const auto ratio : { 0.37, 0.5, 0.75, 0.989 })
        for (const auto& pattern : patterns)
        {
            RateDegrader degrader;
            degrader.prepare (512);
            auto signal = constantSignal (2, 48000, 0.5f);
            degrade (degrader, signal, ratio, pattern.sizes);
            // Only the first block is skipped. At 0.37, the lowest ratio here, five kept samples
            // take about 14 input samples, so the history is full long before the block ends.
            EXPECT_LT (largestDeviation (signal, 0.5f, pattern.sizes[0]), 1.0e-6f) << ratio << " in blocks of " << pattern.name;
        }
}

TEST (RateDegrader, DCStaysDCWithRandomRatiosAndBlockLengths)
{
    // The fixed seed makes each run of the test use the same ratios and lengths.
    juce::Random random (7);
    for (int run = 0; run < 40; ++run)
    {
        RateDegrader degrader;
        degrader.prepare (4096);
        // Gives ratios from 0.01 to just under 0.989, all below the pass-through limit.
        const auto ratio = 0.01 + 0.979 * random.nextDouble();
        std::vector<int> sizes;
        for (int i = 0; i < 7; ++i)
            sizes.push_back (1 + random.nextInt (4096));

        auto signal = constantSignal (1, 30000, -0.25f);
        degrade (degrader, signal, ratio, sizes);
        // The history fills with five kept samples: at most 500 input samples at the lowest ratio.
        EXPECT_LT (largestDeviation (signal, -0.25f, 1000), 1.0e-6f) << "ratio " << ratio;
    }

    // The ratio changing from block to block, with pass-through blocks between.
    RateDegrader degrader;
    degrader.prepare (1024);
    auto block = constantSignal (2, 1024, 0.5f);
    for (int b = 0; b < 400; ++b)
    {
        // The block is refilled each time because the round before wrote its output into it.
        juce::FloatVectorOperations::fill (block.getWritePointer (0), 0.5f, 1024);
        juce::FloatVectorOperations::fill (block.getWritePointer (1), 0.5f, 1024);
        juce::AudioBuffer<float> part (block.getArrayOfWritePointers(), 2, 0, 1 + random.nextInt (1024));
        // Blocks 0, 9, 18 and so on pass through and must leave the stream where it was; the
        // others take a ratio between 0.05 and 0.95.
        degrader.process (part, 2, b % 9 == 0 ? 1.0 : 0.05 + 0.9 * random.nextDouble());
        // Block 0 passes through without feeding the stream, so blocks 1 and 2 are left to fill
        // the history.
        if (b > 2)
        {
            ASSERT_LT (largestDeviation (part, 0.5f, 0), 1.0e-6f) << "block " << b;
        }
    }
}

TEST (RateDegrader, HalfTheRateKeepsEveryOtherSampleAndStretchesItBack)
{
    // A ramp is a polynomial the five-point interpolation reproduces exactly: the output is the
    // same ramp, a few samples late, whenever the kept samples lie on a regular grid.
    for (const auto ratio : { 0.5, 0.25, 0.1 })
    {
        RateDegrader degrader;
        degrader.prepare (512);
        juce::AudioBuffer<float> signal (1, 8192);
        for (int n = 0; n < 8192; ++n)
            signal.setSample (0, n, 1.0e-4f * (float) n);
        // At 0.25 the samples 0, 4, 8 and so on are kept, because the pick clock comes back to
        // zero after every fourth sample.
        degrade (degrader, signal, ratio, { 512 });

        // Comparing neighbours checks the slope alone, so the delay need not be known.
        for (int n = 1024; n < 8192; ++n)
            ASSERT_NEAR (signal.getSample (0, n) - signal.getSample (0, n - 1), 1.0e-4f, 2.0e-6f) << ratio << " at " << n;
    }
}

TEST (RateDegrader, QuarterRateLeavesTheSineAndItsImages)
{
    // 1 kHz kept at 11.025 kHz: the interpolation passes the sine and leaves images around the kept
    // rate, 11.025 kHz +- 1 kHz and 22.05 kHz - 1 kHz (about -74, -77 and -82 dB), and nothing between.
    RateDegrader degrader;
    degrader.prepare (512);
    auto signal = sineSignal (1, 44100, 1000.0, 44100.0, 0.5f);
    degrade (degrader, signal, 0.25, { 512 });

    // The first 4410 samples are left out while the history fills, and the range ends at 37178,
    // inside the signal's 44100.
    const auto at = [&] (double f) { return amplitudeAt (signal, 4410, 32768, f, 44100.0); };
    const auto decibels = [&] (double f) { return juce::Decibels::gainToDecibels (at (f) / 0.5, -200.0); };

    EXPECT_NEAR (decibels (1000.0), 0.0, 0.5);
    for (const auto image : { 10025.0, 12025.0, 21050.0 })
    {
        // The lower limit matters too: it shows that the images are really there and that the
        // measurement can see them.
        EXPECT_GT (decibels (image), -90.0) << image;
        EXPECT_LT (decibels (image), -65.0) << image;
    }
    for (const auto between : { 3000.0, 5000.0, 7000.0, 9025.0 })
        EXPECT_LT (decibels (between), -140.0) << between;
}

TEST (RateDegrader, PassesFromNinetyNinePerCentOnAndKeepsItsStream)
{
    RateDegrader degrader;
    degrader.prepare (512);
    const auto noise = noiseSignal (2, 512);

    // NaN fails every comparison, so the degrader's negated range check catches it together with
    // zero, negative and too large ratios.
    for (const auto ratio : { 1.0, 0.99, 5.0, 0.0, -1.0, std::numeric_limits<double>::quiet_NaN() })
    {
        auto block = noise;
        degrader.process (block, 2, ratio);
        for (int c = 0; c < 2; ++c)
            for (int n = 0; n < 512; ++n)
                ASSERT_EQ (block.getSample (c, n), noise.getSample (c, n)) << ratio;
    }

    // The same degrader still works after the passes above, now just under the limit.
    auto block = noise;
    degrader.process (block, 2, 0.989);
    EXPECT_NE (block.getSample (0, 100), noise.getSample (0, 100));
}

TEST (RateDegrader, ChannelsKeepTheirOwnHistory)
{
    // Different seeds give the channels different noise, so a history shared between them would
    // show in the left one.
    const auto left = noiseSignal (1, 4096, 0.5f, 11), right = noiseSignal (1, 4096, 0.5f, 12);

    RateDegrader mono, stereo;
    mono.prepare (512);
    stereo.prepare (512);
    auto monoSignal = left;
    degrade (mono, monoSignal, 0.37, { 512 });

    juce::AudioBuffer<float> stereoSignal (2, 4096);
    stereoSignal.copyFrom (0, 0, left, 0, 0, 4096);
    stereoSignal.copyFrom (1, 0, right, 0, 0, 4096);
    degrade (stereo, stereoSignal, 0.37, { 512 });

    // Exact equality is fair here, because picking depends on ratio and position only, not on the
    // channel count or the sample values.
    for (int n = 0; n < 4096; ++n)
        ASSERT_EQ (stereoSignal.getSample (0, n), monoSignal.getSample (0, n)) << n;
}

TEST (RateDegrader, DCStaysDCWhileTheRatioGlidesAcrossThePassThroughBound)
{
    // A ratio gliding from 1 down to 0.05 and back, in uneven blocks, with the output crossfading
    // at 0.99 both ways: the stream never runs out and the crossfade adds nothing; once back at
    // 1 and faded out, the signal passes bit for bit.
    RateDegrader degrader;
    degrader.prepare (512, 960);
    std::vector<double> ratios (512);
    auto block = constantSignal (2, 512, 0.5f);

    double ratio = 1.0;
    for (int b = 0; b < 200; ++b)
    {
        const auto length = 1 + (b * 37) % 512;
        const auto destination = b < 100 ? 0.05 : 1.0;
        for (int n = 0; n < length; ++n)
            ratios[(size_t) n] = ratio = juce::jlimit (0.05, 1.0, ratio + (destination < ratio ? -1.0e-4 : 1.0e-4));

        juce::AudioBuffer<float> part (block.getArrayOfWritePointers(), 2, 0, length);
        degrader.process (part, 2, ratios.data(), destination);
        ASSERT_LT (largestDeviation (part, 0.5f, 0), 1.0e-6f) << "block " << b;
    }

    ASSERT_EQ (ratio, 1.0);
    const auto noise = noiseSignal (2, 512);
    auto passed = noise;
    degrader.process (passed, 2, 1.0);
    for (int n = 0; n < 512; ++n)
        ASSERT_EQ (passed.getSample (1, n), noise.getSample (1, n)) << n;
}
