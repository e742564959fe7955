#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    struct Settings { float air = 50.0f, freq = 8000.0f, gain = 0.0f; };

    // Parameters set before preparing take effect without a ramp.
    std::unique_ptr<juce::AudioProcessor> preparedExciter (Settings s, Layout layout = {}, double rate = 48000.0, int block = 512)
    {
        auto exciter = createPlugin();
        setParameter (*exciter, "air", s.air);
        setParameter (*exciter, "freq", s.freq);
        setParameter (*exciter, "gain", s.gain);
        prepare (*exciter, rate, block, layout);
        return exciter;
    }

    // The sample before the output soft clip (1.5 v - 0.5 v^3 is monotonic on [-1, 1]).
    float beforeSoftClip (float out)
    {
        double v = out / 1.5;
        for (int i = 0; i < 30; ++i)
            v -= (1.5 * v - 0.5 * v * v * v - out) / (1.5 - 1.5 * v * v);
        return (float) v;
    }

    // Level of what the exciter added to a channel, relative to the input, from `start` on.
    float addedLevel (const juce::AudioBuffer<float>& in, const juce::AudioBuffer<float>& out, int channel, int start)
    {
        juce::AudioBuffer<float> added (1, in.getNumSamples());
        for (int n = 0; n < in.getNumSamples(); ++n)
            added.setSample (0, n, beforeSoftClip (out.getSample (channel, n)) - in.getSample (channel, n));
        return rms (added, 0, start) / rms (in, channel, start);
    }
}

TEST (AirProcessor, ParameterTable)
{
    auto exciter = createPlugin();
    EXPECT_EQ (exciter->getName(), "Glimmerly Air Enhancer");
    expectParameters (*exciter, {
        { "air", "air", 0.0f, 100.0f, 50.0f, 0.01f },
        { "freq", "Freq", 6000.0f, 15000.0f, 8000.0f, 0.01f },
        { "gain", "Gain", -24.0f, 24.0f, 0.0f, 0.01f },
    });
}

TEST (AirProcessor, FreqReadsAndWritesKilohertz)
{
    auto exciter = createPlugin();
    auto* freq = findParameter (*exciter, "freq");

    struct Shown { float hertz; const char* text; };
    for (const auto& c : { Shown { 8000.0f, "8.00 kHz" }, Shown { 12345.67f, "12.35 kHz" }, Shown { 15000.0f, "15.00 kHz" } })
        EXPECT_EQ (freq->getText (freq->convertTo0to1 (c.hertz), 0), c.text) << c.hertz;

    struct Typed { const char* text; float hertz; };
    const std::vector<Typed> typed {
        { "9.50 kHz", 9500.0f }, { "15.00 kHz", 15000.0f }, { "10", 10000.0f }, { "12.5kHz", 12500.0f },
        { "7 KHZ", 7000.0f }, { " 11 khz ", 11000.0f }, { "abc", 6000.0f }, { "", 6000.0f },
        { "9500", 9500.0f }, { "9500 Hz", 9500.0f }, { "9500hz", 9500.0f }, { "9.5", 9500.0f },
        { "12345.6 HZ", 12345.6f }, { "15", 15000.0f }, { "99", 6000.0f }, { "20000", 15000.0f },
        { "1e999", 6000.0f }, { "1e37", 15000.0f },
        // The unit typed wins over the number's size.
        { "20 kHz", 15000.0f }, { "6000 Hz", 6000.0f }, { "9.5 Hz", 6000.0f }, { "12k", 12000.0f },
        { "12 K", 12000.0f }, { "14.5hz", 6000.0f }, { "1e37 kHz", 15000.0f }, { "-1e37 Hz", 6000.0f },
        { "1e999 Hz", 6000.0f }, { "k", 6000.0f },
    };
    for (const auto& c : typed)
        EXPECT_NEAR (freq->convertFrom0to1 (freq->getValueForText (c.text)), c.hertz, 0.01f) << "'" << c.text << "'";

    auto* air = findParameter (*exciter, "air");
    EXPECT_EQ (air->getText (air->getDefaultValue(), 0), "50.00");
    EXPECT_EQ (findParameter (*exciter, "gain")->getText (0.5f, 0), "0");
}

TEST (AirProcessor, SilenceInGivesSilenceOut)
{
    auto exciter = preparedExciter ({ 100.0f, 15000.0f, 24.0f });
    auto block = constantSignal (2, 512, 0.0f);
    for (int i = 0; i < 20; ++i)
    {
        process (*exciter, block);
        ASSERT_EQ (peak (block), 0.0f) << i;
    }
}

TEST (AirProcessor, AddedBandFollowsTheFilters)
{
    // Air 0 (0 dB drive), gain 0: a quiet sine is added back at the filter's gain at its frequency.
    // The left channel is high-passed, the right band-passed, both at 8 kHz with Q 1.05; at 48 kHz
    // 16 kHz lies three (pre-warped) times above the centre.
    struct Case { int channel; double frequency; float low, high; };
    const std::vector<Case> cases {
        { 0, 16000.0, 0.98f, 1.12f },  // above: the high-pass passes (1.06)
        { 0, 500.0, 0.0f, 0.02f },     // below: it stops
        { 1, 8000.0, 0.93f, 1.07f },   // at the centre the band-pass passes whole
        { 1, 500.0, 0.0f, 0.08f },     // far below: 0.06
        { 1, 16000.0, 0.29f, 0.38f },  // above: 0.34
    };

    for (const auto& c : cases)
    {
        auto exciter = preparedExciter ({ 0.0f, 8000.0f, 0.0f });
        const auto input = sineSignal (2, 16384, c.frequency, 48000.0, 0.05f);
        auto output = input;
        processInBlocks (*exciter, output, 512);

        const auto level = addedLevel (input, output, c.channel, 4096);
        EXPECT_GE (level, c.low) << c.channel << " " << c.frequency;
        EXPECT_LE (level, c.high) << c.channel << " " << c.frequency;
    }
}

TEST (AirProcessor, MonoUsesOnlyTheHighPass)
{
    const auto input = noiseSignal (1, 8192, 0.6f, 7);

    auto mono = preparedExciter ({}, { 1, 1 });
    auto monoOut = input;
    processInBlocks (*mono, monoOut, 512);

    auto stereo = preparedExciter ({}, { 2, 2 });
    juce::AudioBuffer<float> stereoOut (2, input.getNumSamples());
    stereoOut.copyFrom (0, 0, input, 0, 0, input.getNumSamples());
    stereoOut.copyFrom (1, 0, input, 0, 0, input.getNumSamples());
    processInBlocks (*stereo, stereoOut, 512);

    bool channelsDiffer = false;
    for (int n = 0; n < input.getNumSamples(); ++n)
    {
        ASSERT_EQ (monoOut.getSample (0, n), stereoOut.getSample (0, n)) << n;
        channelsDiffer = channelsDiffer || stereoOut.getSample (1, n) != stereoOut.getSample (0, n);
    }
    EXPECT_TRUE (channelsDiffer);
}

TEST (AirProcessor, OutputSaturatesAtOneAndStaysFiniteAtLowRates)
{
    // Up to 15 kHz is asked of the filters; below 30 kHz sample rate that is over half the rate.
    for (const double rate : { 22050.0, 24000.0, 29000.0, 44100.0, 192000.0 })
    {
        auto exciter = preparedExciter ({ 100.0f, 15000.0f, 24.0f }, {}, rate);
        auto signal = noiseSignal (2, 16384, 0.9f);
        processInBlocks (*exciter, signal, 512);
        EXPECT_TRUE (allFinite (signal)) << rate;
        EXPECT_EQ (peak (signal), 1.0f) << rate;
    }

    // A loud input alone saturates the soft clip exactly.
    auto exciter = preparedExciter ({ 0.0f, 8000.0f, 0.0f });
    auto signal = constantSignal (2, 4096, 1.5f);
    processInBlocks (*exciter, signal, 512);
    EXPECT_EQ (signal.getSample (0, 4000), 1.0f);
    EXPECT_EQ (signal.getSample (1, 4000), 1.0f);
}

TEST (AirProcessor, FreqStartsAtItsValueAndRampsWithinTwentyMilliseconds)
{
    // The band-pass (right) passes an 8 kHz sine whole while it sits at 8 kHz and at 0.40 when it
    // sits at 15 kHz. A new instance filters at 8 kHz from its first block; a change settles within
    // 0.02 s (960 samples) whatever the block size.
    for (const int blockSize : { 64, 512 })
    {
        auto exciter = preparedExciter ({ 0.0f, 8000.0f, 0.0f }, {}, 48000.0, blockSize);
        const auto input = sineSignal (2, 24576, 8000.0, 48000.0, 0.05f);
        auto output = input;

        juce::AudioBuffer<float> before (output.getArrayOfWritePointers(), 2, 0, 8192);
        processInBlocks (*exciter, before, blockSize);
        setParameter (*exciter, "freq", 15000.0f);
        juce::AudioBuffer<float> after (output.getArrayOfWritePointers(), 2, 8192, 16384);
        processInBlocks (*exciter, after, blockSize);

        juce::AudioBuffer<float> inputBefore (const_cast<float* const*> (input.getArrayOfReadPointers()), 2, 0, 8192);
        juce::AudioBuffer<float> inputAfter (const_cast<float* const*> (input.getArrayOfReadPointers()), 2, 8192, 16384);
        EXPECT_NEAR (addedLevel (inputBefore, before, 1, 1024), 1.0f, 0.07f) << blockSize;
        EXPECT_NEAR (addedLevel (inputAfter, after, 1, 2048), 0.40f, 0.04f) << blockSize;
    }
}
