#include "source/PluginProcessor.h"
#include "tests/DelayTestSupport.h"
#include "frame/dsp/Decibels.h"

using namespace mg::test;
using namespace slowmire;

TEST (DelayProcessor, ParameterTable)
{
    auto delay = createPlugin();
    EXPECT_EQ (delay->getName(), "Slowmire Delay");
    expectParameters (*delay, {
        { "time", "Time", 0.0f, 18.0f, 11.0f, 0.0f },
        { "feedback", "Feedback", -24.0f, 0.0f, -6.0f, 0.01f },
        { "pingPong", "Ping Pong", 0.0f, 1.0f, 0.0f, 1.0f },
        { "lowCut", "Low Cut", 20.0f, 20000.0f, 20.0f, 1.0f },
        { "highCut", "High Cut", 20.0f, 20000.0f, 20000.0f, 1.0f },
        { "delayMix", "Mix", 0.0f, 100.0f, 100.0f, 0.01f },
    });

    EXPECT_EQ (findParameter (*delay, "time")->getNormalisableRange().interval, 0.0f);
    for (const auto* id : { "lowCut", "highCut" })
    {
        const auto range = findParameter (*delay, id)->getNormalisableRange();
        EXPECT_FLOAT_EQ (range.skew, 0.3f) << id;
        EXPECT_FALSE (range.symmetricSkew) << id;
    }
}

TEST (DelayProcessor, MixZeroPassesTheInputBitForBit)
{
    for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 } })
    {
        auto delay = preparedDelay (44100.0, layout, { { "delayMix", 0.0f }, { "feedback", 0.0f }, { "time", 4.0f } });
        const auto input = noiseSignal (layout.outputs, 44100, 0.8f, 7);
        auto output = input;
        processInBlocks (*delay, output, 512);

        for (int c = 0; c < layout.outputs; ++c)
            for (int n = 0; n < output.getNumSamples(); ++n)
                ASSERT_EQ (output.getSample (c, n), input.getSample (c, n)) << layout.toString() << " " << c << " " << n;
    }
}

TEST (DelayProcessor, PingPongAtMixZeroGivesTheSideAverages)
{
    // Stereo: the left input and half the right input.
    auto delay = preparedDelay (44100.0, {}, { { "delayMix", 0.0f }, { "pingPong", 1.0f } });
    const auto input = noiseSignal (2, 4096, 0.8f, 3);
    auto output = input;
    processInBlocks (*delay, output, 512);

    for (int n = 0; n < output.getNumSamples(); ++n)
    {
        ASSERT_EQ (output.getSample (0, n), input.getSample (0, n)) << n;
        ASSERT_EQ (output.getSample (1, n), input.getSample (1, n) / 2.0f) << n;
    }
}

TEST (DelayProcessor, LowSampleRatesStayFinite)
{
    // The default high cut of 20 kHz lies above half of these rates.
    for (const double rate : { 22050.0, 32000.0, 39000.0 })
    {
        for (const bool pingPong : { false, true })
        {
            auto delay = preparedDelay (rate, {}, { { "pingPong", pingPong ? 1.0f : 0.0f } });
            auto signal = noiseSignal (2, (int) rate * 10, 0.8f, 5);
            processInBlocks (*delay, signal, 512);
            EXPECT_TRUE (allFinite (signal)) << rate << (pingPong ? " ping-pong" : "");
            EXPECT_LT (peak (signal), 10.0f) << rate;
        }
    }
}

TEST (DelayProcessor, FirstPreparationStartsAtTheParametersWithoutASweep)
{
    // A fresh instance, nothing set: the first echo comes at the default "1/8 D" (16537.5 samples at
    // 44.1 kHz and 120 bpm), not earlier from a time sweeping up from the shortest note.
    {
        auto delay = createPlugin();
        prepare (*delay, 44100.0, 512, {});
        auto signal = impulse (2, 20000, { 0, 1 });
        processInBlocks (*delay, signal, 512);
        EXPECT_EQ (firstAbove (signal, 0, 1.0e-6f), 16537);
    }

    // A state restored before the first preparation: straight to the restored note, no sweep.
    {
        auto source = createPlugin();
        setParameter (*source, "time", 13.0f);     // "1/4": 22050 samples
        juce::MemoryBlock state;
        source->getStateInformation (state);

        auto delay = createPlugin();
        delay->setStateInformation (state.getData(), (int) state.getSize());
        prepare (*delay, 44100.0, 512, {});
        auto signal = impulse (2, 24000, { 0, 1 });
        processInBlocks (*delay, signal, 512);
        EXPECT_EQ (firstAbove (signal, 0, 1.0e-6f), 22050);
    }
}

TEST (DelayProcessor, TempoIsReadForEveryBlock)
{
    // "1/8 D" at 120 bpm (16537.5 samples), then at 90 bpm (22050): the delay changes at once,
    // so the line is read 22050 samples back from the block on where the tempo changed.
    auto delay = preparedDelay (44100.0, { 1, 1 }, { { "feedback", -24.0f } });
    FixedPlayHead playHead;
    delay->setPlayHead (&playHead);

    auto first = impulse (1, 16896, { 0 });          // 33 blocks of 512
    processInBlocks (*delay, first, 512);
    EXPECT_EQ (firstAbove (first, 0, 1.0e-6f), 16537);

    playHead.bpm = 90.0;
    auto rest = constantSignal (1, 20000, 0.0f);
    processInBlocks (*delay, rest, 512);
    delay->setPlayHead (nullptr);

    const auto start = first.getNumSamples();
    EXPECT_EQ (firstAbove (rest, 0, 1.0e-2f), 22050 - start);     // past the low cut's tail of the first echo
    EXPECT_LT (peakBetween (rest, 0, 33075 - 3 - start, 33075 + 3 - start), 1.0e-6f);  // the 120-bpm repeat
}

TEST (DelayTail, EndlessOnlyWhereTheEchoesNeverFade)
{
    // At 0 dB feedback every repeat is as loud as the last; below it the tail ends, the later the
    // longer the time and the higher the feedback. Beyond an hour (one bar at -0.05 dB) it counts
    // as endless too: a host counts the tail in 32-bit samples.
    struct Case { std::vector<Setting> settings; bool endless; };
    const std::vector<Case> cases {
        { { { "feedback", 0.0f } }, true },
        { { { "feedback", 0.0f }, { "pingPong", 1.0f } }, true },
        { { { "feedback", 0.0f }, { "time", 0.0f } }, true },
        { { { "feedback", -0.05f }, { "time", 18.0f } }, true },
        { { { "feedback", -0.1f }, { "time", 18.0f } }, false },
        { { { "feedback", -0.01f }, { "time", 0.0f } }, false },
        { { { "feedback", -24.0f }, { "time", 18.0f } }, false },
    };

    for (const auto& c : cases)
    {
        auto delay = createPlugin();
        for (const auto& s : c.settings)
            setParameter (*delay, s.id, s.value);
        prepare (*delay, 44100.0, 512);
        const auto tail = delay->getTailLengthSeconds();
        EXPECT_EQ (std::isinf (tail), c.endless) << tail << " s at " << c.settings.front().value << " dB";
        EXPECT_GT (tail, 0.0);
    }

    auto shortAndLow = preparedDelay (44100.0, {}, { { "feedback", -24.0f }, { "time", 4.0f } });
    auto longAndLow = preparedDelay (44100.0, {}, { { "feedback", -24.0f }, { "time", 16.0f } });
    auto longAndHigh = preparedDelay (44100.0, {}, { { "feedback", -3.0f }, { "time", 16.0f } });
    EXPECT_LT (shortAndLow->getTailLengthSeconds(), longAndLow->getTailLengthSeconds());
    EXPECT_LT (longAndLow->getTailLengthSeconds(), longAndHigh->getTailLengthSeconds());
}

TEST (DelayTail, FollowsTheTempoOfTheLastBlock)
{
    // "1/16" at -12 dB: before any block and without a tempo the tail is 120 bpm's; at 60 bpm the
    // echoes come twice as far apart and the output still falls under -90 dBFS within the tail.
    auto delay = preparedDelay (44100.0, {}, { { "time", 7.0f }, { "feedback", -12.0f } });
    const auto before = delay->getTailLengthSeconds();

    FixedPlayHead playHead;
    playHead.bpm = 60.0;
    delay->setPlayHead (&playHead);
    auto loud = noiseSignal (2, 22050, 1.0f, 12);
    processInBlocks (*delay, loud, 512);
    const auto at60 = delay->getTailLengthSeconds();
    EXPECT_GT (at60, 1.8 * before);

    const auto tailSamples = static_cast<int> (at60 * 44100.0);
    auto silence = constantSignal (2, tailSamples + 44100, 0.0f);
    processInBlocks (*delay, silence, 512);
    EXPECT_GT (peakBetween (silence, 0, 0, tailSamples / 2), 1.0e-3f);
    for (int channel = 0; channel < 2; ++channel)
        EXPECT_LT (peakBetween (silence, channel, tailSamples, silence.getNumSamples()), mg::gainFromDecibels (-90.0f)) << channel;

    playHead.bpm = std::nullopt;
    auto block = constantSignal (2, 512, 0.0f);
    process (*delay, block);
    delay->setPlayHead (nullptr);
    EXPECT_EQ (delay->getTailLengthSeconds(), before);
}
