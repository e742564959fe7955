/*
 * Checks the clipper from the outside, through the plugin's parameters and processed buffers,
 * along with its text functions called directly. Settings made before prepare() are in force from
 * the first sample, while those made afterwards ramp, and the tests use that order to choose
 * between a steady state and a glide. Signals are processed in place, so a test that needs the
 * input twice copies it first.
 */
#include "source/ParameterTexts.h"
#include "source/PluginProcessor.h"
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    // Both settings are made before preparing, so the slope doesn't ramp. Gain and output stay at
    // their defaults of 0 dB.
    std::unique_ptr<juce::AudioProcessor> preparedClipper (float slope, float oversampling, Layout layout = {},
                                                           double sampleRate = 44100.0, int blockSize = 512)
    {
        auto clipper = createPlugin();
        setParameter (*clipper, "slope", slope);
        setParameter (*clipper, "oversampling", oversampling);
        prepare (*clipper, sampleRate, blockSize, layout);
        return clipper;
    }

    // Energy (dB, relative) of the spectrum between 20 Hz and `below` Hz over the last 4096 samples,
    // Hann-windowed.
    double energyBelow (const juce::AudioBuffer<float>& signal, double sampleRate, double below)
    {
        constexpr int order = 12, size = 1 << order;
        juce::dsp::FFT fft (order);
        // JUCE's frequency-only transform works in place and needs room for twice the FFT size,
        // though only the first half is filled with input.
        std::vector<float> data (2 * size, 0.0f);
        // The signal must hold at least 4096 samples, or the start would be negative.
        const auto start = signal.getNumSamples() - size;
        for (int n = 0; n < size; ++n)
        {
            const auto window = 0.5 - 0.5 * std::cos (juce::MathConstants<double>::twoPi * n / size);
            data[(size_t) n] = static_cast<float> (window * signal.getSample (0, start + n));
        }
        fft.performFrequencyOnlyForwardTransform (data.data());

        double energy = 0.0;
        for (int bin = 1; bin < size / 2; ++bin)
        {
            // At 44.1 kHz a bin is about 10.77 Hz wide, so bin 1 falls under the 20 Hz limit and
            // bin 2, at 21.5 Hz, is the first one counted.
            const auto frequency = bin * sampleRate / size;
            if (frequency > 20.0 && frequency < below)
                energy += (double) data[(size_t) bin] * data[(size_t) bin];
        }
        // The small offset gives silence a finite -300 dB in place of the logarithm of zero.
        return 10.0 * std::log10 (energy + 1.0e-30);
    }
}

TEST (ClipperProcessor, ParameterTable)
{
    auto clipper = createPlugin();
    EXPECT_EQ (clipper->getName(), "Grimshell Clipper");
    // The columns are ID, name, minimum, maximum, default and step.
    expectParameters (*clipper, {
        { "gain", "Gain", -24.0f, 24.0f, 0.0f, 0.01f },
        { "output", "Output", -24.0f, 6.0f, 0.0f, 0.01f },
        { "slope", "Slope", 0.0f, 1.0f, 0.5f, 0.01f },
        { "oversampling", "Oversampling", 0.0f, 4.0f, 0.0f, 1.0f },
    });
}

TEST (ClipperProcessor, ValueTexts)
{
    using namespace GrimshellClipperTexts;
    struct Case { juce::String (*text) (float, int); float value; const char* expected; };
    // The values around 0.01 pin down the truncation: 0.009 on either side of zero still reads
    // "0", where rounding would give 0.01.
    const std::vector<Case> cases {
        { decibelText, 0.0f, "0" }, { decibelText, 0.009f, "0" }, { decibelText, -0.009f, "0" },
        { decibelText, 0.01f, "0.01" }, { decibelText, -6.0f, "-6.00" }, { decibelText, 24.0f, "24.00" },
        { slopeText, 0.0f, "SOFT" }, { slopeText, 0.009f, "SOFT" }, { slopeText, 0.01f, "0.01" },
        { slopeText, 0.5f, "0.50" }, { slopeText, 0.99f, "0.99" }, { slopeText, 1.0f, "HARD" },
        { oversamplingText, 0.0f, "OFF" }, { oversamplingText, 1.0f, "2x" }, { oversamplingText, 3.0f, "8x" },
        { oversamplingText, 4.0f, "16x" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.text (c.value, 0), c.expected) << c.value;
}

TEST (ClipperProcessor, TextValues)
{
    using namespace GrimshellClipperTexts;
    struct Case { float (*value) (const juce::String&); const char* text; float expected; };
    // Text without a number gives 0, so "hard" in lower case ends up at the soft end. The five
    // names have the indices 0 to 4, which makes 5 the answer for an unknown one, such as "8X"
    // with its capital letter.
    const std::vector<Case> cases {
        { decibelValue, "0", 0.0f }, { decibelValue, "-6", -6.0f }, { decibelValue, "abc", 0.0f },
        { decibelValue, "inf", 0.0f },
        { slopeValue, "SOFT", 0.0f }, { slopeValue, "HARD", 1.0f }, { slopeValue, "0.25", 0.25f },
        { slopeValue, "hard", 0.0f },  // names are case-sensitive
        { oversamplingValue, "OFF", 0.0f }, { oversamplingValue, "4x", 2.0f }, { oversamplingValue, "16x", 4.0f },
        { oversamplingValue, "8X", 5.0f }, { oversamplingValue, "", 5.0f },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.value (c.text), c.expected) << c.text;

    // Through the parameters: an unknown oversampling name lands on the end of the range.
    auto clipper = createPlugin();
    auto* oversampling = findParameter (*clipper, "oversampling");
    // The function returns 5 for this text, and the conversion to the parameter's 0 to 1 scale
    // clamps that to 1, which is choice 4.
    EXPECT_EQ (oversampling->convertFrom0to1 (oversampling->getValueForText ("nonsense")), 4.0f);
    // getText() takes the normalised value, so choice 3 goes in as 0.75.
    EXPECT_EQ (oversampling->getText (oversampling->convertTo0to1 (3.0f), 0), "8x");
    auto* slope = findParameter (*clipper, "slope");
    EXPECT_EQ (slope->getText (slope->getDefaultValue(), 0), "0.50");
    EXPECT_EQ (slope->convertFrom0to1 (slope->getValueForText ("HARD")), 1.0f);
}

TEST (ClipperProcessor, BlendOfSoftAndHardClip)
{
    struct Case { float slope, gainDb, outputDb, sample, expected; };
    // Slope 1 is the hard clip, which leaves 0.5 alone and holds 2 at 1. Slope 0 is the soft one,
    // and 0.5 averages them: (0.648267 + 0.5) / 2 = 0.574133. In the last row -6 dB scales the
    // clipped 0.5 by 0.501187.
    const std::vector<Case> cases {
        { 1.0f, 0.0f, 0.0f, 0.5f, 0.5f },
        { 1.0f, 0.0f, 0.0f, 2.0f, 1.0f },
        { 1.0f, 0.0f, 0.0f, -2.0f, -1.0f },
        { 0.0f, 0.0f, 0.0f, 0.5f, 0.648267f },     // 0.9 x 0.6875 + 0.1 x (2/pi) atan 0.5
        { 0.0f, 0.0f, 0.0f, -0.5f, -0.648267f },
        { 0.0f, 24.0f, 0.0f, 0.5f, 0.992009f },    // soft clip at its limit, atan (7.92)
        { 0.5f, 0.0f, 0.0f, 0.5f, 0.574133f },     // halfway between the two
        { 1.0f, 0.0f, -6.0f, 0.5f, 0.250594f },
    };

    for (const auto& c : cases)
    {
        for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 } })
        {
            auto clipper = createPlugin();
            setParameter (*clipper, "slope", c.slope);
            setParameter (*clipper, "gain", c.gainDb);     // before preparing: no ramp to wait for
            setParameter (*clipper, "output", c.outputDb);
            prepare (*clipper, 44100.0, 512, layout);

            auto block = constantSignal (layout.outputs, 512, c.sample);
            process (*clipper, block);
            // The very first sample is compared, so a ramp that started from some other value
            // would show.
            for (int channel = 0; channel < layout.outputs; ++channel)
                EXPECT_NEAR (block.getSample (channel, 0), c.expected, 2.0e-6f)
                    << c.slope << " " << c.sample << " " << layout.toString();
        }
    }
}

TEST (ClipperProcessor, LatencyIsZeroInEveryMode)
{
    for (int choice = 0; choice <= 4; ++choice)
    {
        auto clipper = preparedClipper (0.5f, (float) choice);
        EXPECT_EQ (clipper->getLatencySamples(), 0) << choice;

        // The latency is read again after a block, because the oversampling choice is only looked
        // up while audio is processed.
        auto block = noiseSignal (2, 512, 0.5f);
        process (*clipper, block);
        EXPECT_EQ (clipper->getLatencySamples(), 0) << choice;
        EXPECT_TRUE (allFinite (block));
    }
}

TEST (ClipperProcessor, AliasingFallsAsTheOversamplingRises)
{
    // A hard-clipped 15 kHz sine: every harmonic lies above 15 kHz, so all energy below it is aliasing.
    const double rate = 44100.0;
    std::vector<double> aliasing;

    for (int choice = 0; choice <= 4; ++choice)
    {
        auto clipper = createPlugin();
        setParameter (*clipper, "gain", 24.0f);
        setParameter (*clipper, "slope", 1.0f);
        setParameter (*clipper, "oversampling", (float) choice);
        prepare (*clipper, rate, 512, { 1, 1 });

        // With 24 dB of gain the sine peaks near 7.9 and is clipped almost to a square wave.
        // Without oversampling its third harmonic, 45 kHz, folds back to 45000 - 44100 = 900 Hz,
        // well inside the measured band.
        auto signal = sineSignal (1, 16384, 15000.0, rate, 0.5f);
        processInBlocks (*clipper, signal, 512);
        // The limit of 14 kHz keeps the sine itself out of the sum, and measuring the last 4096 of
        // 16384 samples leaves out the start of the filters.
        aliasing.push_back (energyBelow (signal, rate, 14000.0));
    }

    // Each doubling must win more than 3 dB. Four such steps guarantee only 12 dB, so the total is
    // checked separately below.
    for (size_t i = 1; i < aliasing.size(); ++i)
        EXPECT_LT (aliasing[i], aliasing[i - 1] - 3.0) << "factor " << (1 << i);

    EXPECT_LT (aliasing.back(), aliasing.front() - 40.0);
}

TEST (ClipperProcessor, RampsAreSharedByTheChannelsOfAFrame)
{
    // 0 to +12 dB over 881 frames (0.02 s in single precision at 44.1 kHz), the same value on both
    // channels of every frame, whatever the block boundaries.
    auto clipper = preparedClipper (1.0f, 0.0f, { 2, 2 }, 44100.0, 256);
    // Set after preparing, so this change ramps from 0 dB.
    setParameter (*clipper, "gain", 12.0f);

    // Even at +12 dB the signal only reaches about 0.2, below the hard clip, so the output shows
    // the gain alone.
    auto signal = constantSignal (2, 2048, 0.05f);
    processInBlocks (*clipper, signal, 100);

    const auto expected = [] (int frame)
    {
        // The ramp steps before the gain is used: frame 0 already has 12 / 881 dB, and frame 880
        // is the first at the full 12 dB.
        const auto dB = 12.0f * (float) juce::jmin (frame + 1, 881) / 881.0f;
        return 0.05f * std::pow (10.0f, dB / 20.0f);
    };

    for (int n = 0; n < signal.getNumSamples(); ++n)
        ASSERT_EQ (signal.getSample (0, n), signal.getSample (1, n)) << n;

    // Frames 99 and 100 lie on either side of a block boundary, and 879 to 881 surround the end of
    // the ramp.
    for (const int frame : { 0, 99, 100, 440, 879, 880, 881, 2047 })
        EXPECT_NEAR (signal.getSample (0, frame), expected (frame), 2.0e-5f) << frame;
    // Still rising into frame 880, which rules out a ramp that is one frame shorter.
    EXPECT_LT (signal.getSample (0, 879), signal.getSample (0, 880));
}

TEST (ClipperProcessor, LargeHostBlocksAreSlicedForTheOversamplers)
{
    for (const int choice : { 1, 4 })
    {
        auto sliced = preparedClipper (0.3f, (float) choice, {}, 48000.0, 512);
        auto reference = preparedClipper (0.3f, (float) choice, {}, 48000.0, 512);

        auto big = noiseSignal (2, 4096, 0.8f);
        // A copy of the noise made before processing, since both buffers are overwritten.
        auto small = big;
        process (*sliced, big);                     // one host block eight times the prepared size
        processInBlocks (*reference, small, 512);

        for (int channel = 0; channel < 2; ++channel)
            for (int n = 0; n < 4096; ++n)
                ASSERT_EQ (big.getSample (channel, n), small.getSample (channel, n)) << choice << " " << n;
    }
}

TEST (ClipperProcessor, PreparingAgainClearsTheOversamplers)
{
    // Choice 2 is 4x, so the noise leaves its traces in the filters of that oversampler.
    auto clipper = preparedClipper (0.0f, 2.0f);
    auto noise = noiseSignal (2, 2048, 0.9f);
    processInBlocks (*clipper, noise, 512);

    prepare (*clipper, 96000.0, 1024);
    auto silence = constantSignal (2, 1024, 0.0f);
    process (*clipper, silence);
    // Any filter state kept from the noise would ring on into the silence and give a peak above
    // zero.
    EXPECT_EQ (peak (silence), 0.0f);
}

TEST (ClipperProcessor, RampsLastTwentyMillisecondsAtEveryOversamplingFactor)
{
    // 0 to +12 dB over 960 host frames at 48 kHz, however many oversampled frames each one makes:
    // halfway (+6 dB) after 480 frames, at the target after 960.
    for (const int choice : { 0, 2, 4 })
    {
        auto clipper = preparedClipper (1.0f, (float) choice, { 1, 1 }, 48000.0, 256);
        // Lets the oversampling filters settle on the constant level, so that what changes
        // afterwards is the gain ramp.
        auto settle = constantSignal (1, 4096, 0.05f);
        processInBlocks (*clipper, settle, 256);

        setParameter (*clipper, "gain", 12.0f);
        auto signal = constantSignal (1, 2048, 0.05f);
        processInBlocks (*clipper, signal, 256);

        // Index 479 is the 480th frame, halfway at 480 / 960 x 12 = 6 dB. The level rises by about
        // 0.00014 per frame there, so the tolerance of 0.002 allows some 14 frames of shift, which
        // leaves room for the filters' delay.
        EXPECT_NEAR (signal.getSample (0, 479), 0.05f * std::pow (10.0f, 6.0f / 20.0f), 2.0e-3f) << "factor " << (1 << choice);
        EXPECT_NEAR (signal.getSample (0, 2047), 0.05f * std::pow (10.0f, 12.0f / 20.0f), 2.0e-3f) << "factor " << (1 << choice);
    }
}
