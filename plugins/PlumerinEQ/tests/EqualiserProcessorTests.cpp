#include "source/PluginProcessor.h"
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

TEST (EqualiserProcessor, ParameterTable)
{
    auto eq = createPlugin();
    EXPECT_EQ (eq->getName(), "Plumerin EQ");
    expectParameters (*eq, {
        { "sub", "Sub", -5.0f, 5.0f, 0.0f, 0.5f },
        { "40_Hz", "40 Hz", -5.0f, 5.0f, 0.0f, 0.5f },
        { "160_Hz", "160 Hz", -5.0f, 5.0f, 0.0f, 0.5f },
        { "650_Hz", "650 Hz", -5.0f, 5.0f, 0.0f, 0.5f },
        { "2_5_kHz", "2.5 kHz", -5.0f, 5.0f, 0.0f, 0.5f },
        { "midAir", "Mid Air", 0.0f, 10.0f, 0.0f, 0.5f },
        { "highAir", "High Air", 0.0f, 10.0f, 0.0f, 0.5f },
    });

    // JUCE's own texts: one decimal for a step of 0.5.
    auto* sub = findParameter (*eq, "sub");
    EXPECT_EQ (sub->getText (sub->getDefaultValue(), 0), "0.0");
    EXPECT_EQ (sub->getText (sub->convertTo0to1 (-2.5f), 0), "-2.5");
    EXPECT_FLOAT_EQ (sub->convertFrom0to1 (sub->getValueForText ("3.2")), 3.0f);
}

TEST (EqualiserProcessor, LeftOnlyInputLeavesTheRightChannelSilent)
{
    auto eq = createPlugin();
    setParameter (*eq, "highAir", 10.0f);
    setParameter (*eq, "sub", 5.0f);
    prepare (*eq, 44100.0, 512);

    auto signal = noiseSignal (2, 8192, 0.5f);
    signal.clear (1, 0, signal.getNumSamples());
    processInBlocks (*eq, signal, 512);

    EXPECT_GT (rms (signal, 0), 0.01f);
    for (int n = 0; n < signal.getNumSamples(); ++n)
        ASSERT_EQ (signal.getSample (1, n), 0.0f) << n;
}

TEST (EqualiserProcessor, GainRampsAdvanceOncePerFrameForEveryChannel)
{
    // The same signal in mono and on both stereo channels: with a ramp running across block
    // boundaries every channel must see the very same gains, frame by frame.
    const auto source = noiseSignal (1, 44100 / 10, 0.3f, 5);
    std::vector<juce::AudioBuffer<float>> outputs;

    for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 } })
    {
        auto eq = createPlugin();
        prepare (*eq, 44100.0, 512, layout);

        juce::AudioBuffer<float> signal (layout.outputs, source.getNumSamples());
        for (int channel = 0; channel < layout.outputs; ++channel)
            signal.copyFrom (channel, 0, source, 0, 0, source.getNumSamples());

        for (int start = 0; start < signal.getNumSamples(); start += 512)
        {
            if (start == 1024)
            {
                setParameter (*eq, "sub", 5.0f);
                setParameter (*eq, "highAir", 6.0f);
            }
            const auto length = juce::jmin (512, signal.getNumSamples() - start);
            juce::AudioBuffer<float> block (signal.getArrayOfWritePointers(), layout.outputs, start, length);
            process (*eq, block);
        }
        outputs.push_back (signal);
    }

    const auto& mono = outputs[0];
    const auto& stereo = outputs[1];
    for (int n = 0; n < mono.getNumSamples(); ++n)
    {
        ASSERT_EQ (stereo.getSample (0, n), mono.getSample (0, n)) << n;
        ASSERT_EQ (stereo.getSample (1, n), mono.getSample (0, n)) << n;
    }
}

TEST (EqualiserProcessor, AGainChangeRampsOverTwentyMilliseconds)
{
    // A 12 kHz tone lives mostly in the high-pass band: raising "highAir" from 0 to 10 moves its
    // level gradually over floor (0.02 * 48000) = 960 frames to where a processor that started at
    // 10 holds it.
    constexpr double rate = 48000.0;
    const auto steadyLevel = [&] (float highAir)
    {
        auto eq = createPlugin();
        setParameter (*eq, "highAir", highAir);
        prepare (*eq, rate, 480, { 1, 1 });
        auto signal = sineSignal (1, 4800, 12000.0, rate, 0.01f);
        processInBlocks (*eq, signal, 480);
        return signal.getMagnitude (0, 2400, 2400);
    };
    const auto before = steadyLevel (0.0f), after = steadyLevel (10.0f);
    ASSERT_GT (after, before * 10.0f);

    auto eq = createPlugin();
    prepare (*eq, rate, 480, { 1, 1 });
    auto settle = sineSignal (1, 4800, 12000.0, rate, 0.01f);
    processInBlocks (*eq, settle, 480);

    setParameter (*eq, "highAir", 10.0f);
    auto signal = sineSignal (1, 4800, 12000.0, rate, 0.01f);
    processInBlocks (*eq, signal, 480);
    const auto windowPeak = [&] (int start) { return signal.getMagnitude (0, start, 48); };

    EXPECT_LT (windowPeak (0), before * 1.5f);                    // no jump at the change
    EXPECT_GT (windowPeak (456), before * 2.0f);                  // half way through the ramp
    EXPECT_LT (windowPeak (456), after / 2.0f);
    EXPECT_NEAR (windowPeak (1200), after, after * 0.01f);        // settled soon after it
}
