/*
 * Checks the plugin from the outside, through its parameters and processed buffers, and the delay
 * path on its own. Expected samples come from the mixing formulas: exact equality where the signal
 * must pass untouched, small tolerances where filtering, interpolation or rounding plays a part.
 */
#include "dsp/StereoWidener.h"
#include "dsp/WideningDelay.h"
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    // The defaults equal the plugin's own, so an empty Settings means an untouched plugin. The
    // test tables fill the members by position, so their order matters.
    struct Settings { float wideness = 100.0f, lowBypass = 10.0f, pan = 0.0f; bool checkMono = false; };

    // Parameters set before preparing take effect without a ramp.
    std::unique_ptr<juce::AudioProcessor> preparedWidener (Settings s, Layout layout = {}, double rate = 44100.0)
    {
        auto widener = createPlugin();
        setParameter (*widener, "wideness", s.wideness);
        setParameter (*widener, "lowBypass", s.lowBypass);
        setParameter (*widener, "pan", s.pan);
        setParameter (*widener, "checkMono", s.checkMono ? 1.0f : 0.0f);
        prepare (*widener, rate, 512, layout);
        return widener;
    }

    juce::AudioBuffer<float> stereoNoise (int samples)
    {
        // The differing last arguments make the sides unequal, so swapped or mixed channels show
        // up. The last test calls this twice and compares, so equal lengths have to give equal
        // samples.
        auto left = noiseSignal (1, samples, 0.5f, 3), right = noiseSignal (1, samples, 0.5f, 4);
        juce::AudioBuffer<float> signal (2, samples);
        signal.copyFrom (0, 0, left, 0, 0, samples);
        signal.copyFrom (1, 0, right, 0, 0, samples);
        return signal;
    }
}

TEST (WidenerProcessor, ParameterTable)
{
    auto widener = createPlugin();
    EXPECT_EQ (widener->getName(), "Bramblewick Stereo Enhancer");
    // Columns are ID, name, minimum, maximum, default and step; the switch has no step to check.
    expectParameters (*widener, {
        { "wideness", "Wideness", 100.0f, 300.0f, 100.0f, 0.01f },
        { "lowBypass", "Low Bypass", 10.0f, 800.0f, 10.0f, 0.01f },
        { "pan", "Pan", -50.0f, 50.0f, 0.0f, 1.0f },
        { "checkMono", "Check Mono", 0.0f, 1.0f, 0.0f },
    });
}

// At 100 % t is 0 and at pan 0 the attenuation is 1, so the delayed part is multiplied away and
// each side is its input times 1, with no rounding.
TEST (WidenerProcessor, DefaultsPassBitIdentically)
{
    for (const double rate : { 44100.0, 96000.0 })
    {
        auto widener = preparedWidener ({}, {}, rate);
        const auto input = stereoNoise (4096);
        auto output = input;
        processInBlocks (*widener, output, 512);

        for (int c = 0; c < 2; ++c)
            for (int n = 0; n < input.getNumSamples(); ++n)
                ASSERT_EQ (output.getSample (c, n), input.getSample (c, n)) << rate << " channel " << c << " sample " << n;
    }
}

TEST (WidenerProcessor, PanAndMonoCheckAtUnchangedWidth)
{
    // The four factors form a matrix: each output side is a share of the left input plus a share
    // of the right. Wideness stays at 100 %, so no delayed signal enters.
    struct Case { const char* what; Settings settings; float leftFromLeft, leftFromRight, rightFromLeft, rightFromRight; };
    // The last row shows the order of the steps: pan 50 first removes the left, then the fold
    // gives half of the right to both sides.
    const std::vector<Case> cases {
        { "mono check", { 100.0f, 10.0f, 0.0f, true }, 0.5f, 0.5f, 0.5f, 0.5f },
        { "pan -50 silences the right", { 100.0f, 10.0f, -50.0f, false }, 1.0f, 0.0f, 0.0f, 0.0f },
        { "pan 50 silences the left", { 100.0f, 10.0f, 50.0f, false }, 0.0f, 0.0f, 0.0f, 1.0f },
        { "pan -25 halves the right", { 100.0f, 10.0f, -25.0f, false }, 1.0f, 0.0f, 0.0f, 0.5f },
        { "mono check after pan 50", { 100.0f, 10.0f, 50.0f, true }, 0.0f, 0.5f, 0.0f, 0.5f },
    };

    for (const auto& c : cases)
    {
        auto widener = preparedWidener (c.settings);
        const auto input = stereoNoise (2048);
        auto output = input;
        // Blocks of 256 are shorter than the 512 prepared for.
        processInBlocks (*widener, output, 256);

        for (int n = 0; n < input.getNumSamples(); ++n)
        {
            const auto l = input.getSample (0, n), r = input.getSample (1, n);
            ASSERT_NEAR (output.getSample (0, n), c.leftFromLeft * l + c.leftFromRight * r, 1.0e-6f) << c.what << " " << n;
            ASSERT_NEAR (output.getSample (1, n), c.rightFromLeft * l + c.rightFromRight * r, 1.0e-6f) << c.what << " " << n;
        }
    }
}

TEST (WidenerProcessor, MonoLayoutIsUnchangedForEverySetting)
{
    juce::Random random (11);
    for (int round = 0; round < 8; ++round)
    {
        auto widener = createPlugin();
        prepare (*widener, 48000.0, 512, { 1, 1 });
        // Set after preparing, so the ramps are still moving while the signal passes.
        randomiseParameters (*widener, random);
        // Random values may miss the extremes, so the first round fixes wideness, pan and mono
        // check where they would alter a stereo signal most.
        if (round == 0)
        {
            setParameter (*widener, "wideness", 300.0f);
            setParameter (*widener, "pan", -50.0f);
            setParameter (*widener, "checkMono", 1.0f);
        }

        const auto input = noiseSignal (1, 4096, 0.7f, round);
        auto output = input;
        processInBlocks (*widener, output, 512);
        for (int n = 0; n < input.getNumSamples(); ++n)
            ASSERT_EQ (output.getSample (0, n), input.getSample (0, n)) << "round " << round << " sample " << n;
    }
}

TEST (WidenerProcessor, FullWidthIsTheDelayedMidAgainstItsNegation)
{
    // At 300 % the direct signal is gone: an impulse common to both sides comes back 15 ms later
    // (661.5 samples at 44.1 kHz: half on 661, half on 662), positive left and negative right, and the
    // mono check cancels it.
    for (const bool checkMono : { false, true })
    {
        auto widener = preparedWidener ({ 300.0f, 10.0f, 0.0f, checkMono });
        auto signal = constantSignal (2, 2048, 0.0f);
        // With 1 on both sides the mono mean is 1. On one side alone it would be 0.5, and the two
        // delayed samples would be 0.25 each.
        signal.setSample (0, 100, 1.0f);
        signal.setSample (1, 100, 1.0f);
        processInBlocks (*widener, signal, 512);

        if (checkMono)
        {
            // The sides are exact opposites, so the fold adds them to nothing.
            EXPECT_LT (peak (signal), 1.0e-7f);
            continue;
        }

        // Both direct terms carry the factor 1 - t = 0, so the impulse is gone from its own
        // position. Its delayed copy begins at 100 + 661 = 761.
        EXPECT_EQ (signal.getSample (0, 100), 0.0f);
        EXPECT_NEAR (signal.getSample (0, 761), 0.5f, 2.0e-3f);
        EXPECT_NEAR (signal.getSample (0, 762), 0.5f, 2.0e-3f);
        for (int n = 0; n < 2048; ++n)
            ASSERT_FLOAT_EQ (signal.getSample (1, n), -signal.getSample (0, n)) << n;
    }
}

TEST (WideningDelay, ShortestDelayInterpolatesBetweenNeighbours)
{
    // 2 ms at 44.1 kHz is 88.2 samples: an impulse lands 0.8 on sample 88 and 0.2 on 89. The 10 Hz
    // high-pass passes the impulse at 0.999 and adds a slight negative tail.
    StereoWidener widener;
    // Used only to turn t into samples; the delay below is a separate object.
    widener.prepare ({ 44100.0, 512, 2 });
    EXPECT_FLOAT_EQ (widener.delayInSamples (0.0f), 88.2f);
    EXPECT_FLOAT_EQ (widener.delayInSamples (1.0f), 661.5f);

    WideningDelay delay;
    // Preparing comes before the reset, which would otherwise limit 88.2 samples to a maximum not
    // yet set.
    delay.prepare (44100.0);
    delay.reset (10.0f, widener.delayInSamples (0.0f));

    std::vector<float> out;
    for (int n = 0; n < 200; ++n)
        out.push_back (delay.processSample (n == 0 ? 1.0f : 0.0f, 10.0f, 88.2f));

    // Exactly zero, because neither of the two samples read has reached the impulse yet.
    for (int n = 0; n < 88; ++n)
        ASSERT_EQ (out[(size_t) n], 0.0f) << n;
    EXPECT_NEAR (out[88], 0.8f, 2.0e-3f);
    EXPECT_NEAR (out[89], 0.2f, 2.0e-3f);
    // Here only the filter's tail is left, about -0.002, hence a lower bound of -0.003.
    EXPECT_LT (out[90], 0.0f);
    EXPECT_GT (out[90], -3.0e-3f);
}

TEST (WideningDelay, HighPassKeepsTheBassOutOfTheWidening)
{
    // A 50 Hz tone under a 400 Hz cut-off hardly reaches the delayed path; 4 kHz passes whole.
    struct Case { double frequency; float low, high; };
    // Well below the cutoff, a second-order high-pass falls with the square of the frequency
    // ratio: (50 / 400)² is about 0.016, under the 0.03 allowed.
    for (const auto& c : { Case { 50.0, 0.0f, 0.03f }, Case { 4000.0, 0.97f, 1.03f } })
    {
        WideningDelay delay;
        delay.prepare (48000.0);
        // A whole number of samples keeps interpolation out of the result. At a half-sample delay,
        // averaging two neighbours would alone lower 4 kHz to about 0.966, below the 0.97 limit.
        delay.reset (400.0f, 100.0f);

        const auto input = sineSignal (1, 16384, c.frequency, 48000.0);
        juce::AudioBuffer<float> output (1, input.getNumSamples());
        for (int n = 0; n < input.getNumSamples(); ++n)
            output.setSample (0, n, delay.processSample (input.getSample (0, n), 400.0f, 100.0f));

        // Dividing by the input's level leaves the gain, whatever the tone's amplitude.
        const auto ratio = rms (output, 0, 8192) / rms (input, 0, 8192);
        EXPECT_GE (ratio, c.low) << c.frequency;
        EXPECT_LE (ratio, c.high) << c.frequency;
    }
}

TEST (WidenerProcessor, ChangesRampAndStayFinite)
{
    // Jumps of every parameter mid-stream, at low and high sample rates: no step larger than the
    // signal allows, nothing non-finite.
    for (const double rate : { 22050.0, 44100.0, 192000.0 })
    {
        // A ramp of 0.02 s is 441 samples at 22.05 kHz but 3840 at 192 kHz, so the lowest rate has
        // the coarsest steps.
        auto widener = preparedWidener ({}, {}, rate);
        auto signal = stereoNoise (8192);
        // Both halves refer to the memory of signal, so processing them in turn leaves the whole
        // output there.
        juce::AudioBuffer<float> first (signal.getArrayOfWritePointers(), 2, 0, 4096);
        juce::AudioBuffer<float> second (signal.getArrayOfWritePointers(), 2, 4096, 4096);
        processInBlocks (*widener, first, 256);
        // The first half ran at the defaults, so these jumps start from settled values and all
        // three ramps begin together at sample 4096.
        setParameter (*widener, "wideness", 300.0f);
        setParameter (*widener, "lowBypass", 800.0f);
        setParameter (*widener, "pan", 50.0f);
        processInBlocks (*widener, second, 256);

        EXPECT_TRUE (allFinite (signal)) << rate;
        EXPECT_LE (peak (signal), 1.0f) << rate;
        // Just after the change the left side is still almost the dry left.
        EXPECT_NEAR (signal.getSample (0, 4096), stereoNoise (8192).getSample (0, 4096), 0.01f) << rate;
    }
}
