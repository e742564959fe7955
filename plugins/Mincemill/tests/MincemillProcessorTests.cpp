/*
 * Drives the plugin through the host-facing AudioProcessor interface and checks its parameters,
 * texts and gate timing against figures worked out here. preparedGate() makes a plugin that
 * follows a test play head, while clip() and ungated() recompute the expected level apart from the
 * plugin's own code. The gate tests feed a constant signal, so a change of level within the output
 * comes from the gate, and sample indices can be read as positions in its cycle. The timing
 * figures hold for 44.1 kHz, where an eighth at 120 bpm lasts 11025 samples.
 */
#include "frame/dsp/NoteLengths.h"
#include "source/PluginProcessor.h"
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    // The processor keeps a plain pointer to the play head, so the caller declares the play head
    // first and lets it outlive the returned gate. A test can then change the play state between
    // blocks through its own object.
    std::unique_ptr<juce::AudioProcessor> preparedGate (FixedPlayHead& playHead, double sampleRate = 44100.0, Layout layout = {})
    {
        auto gate = createPlugin();
        gate->setPlayHead (&playHead);
        prepare (*gate, sampleRate, 512, layout);
        return gate;
    }

    // Cubic soft clip, 1.5u - 0.5u^3, worked out in double. The input is limited first because the
    // cubic turns back beyond 1: an unlimited 2 would give 3 - 4 = -1, while 0.5 gives 0.75 -
    // 0.0625 = 0.6875.
    float clip (float x)
    {
        const auto u = static_cast<double> (juce::jlimit (-1.0f, 1.0f, x));
        return juce::jlimit (-1.0f, 1.0f, static_cast<float> (1.5 * u - 0.5 * u * u * u));
    }

    /** The path without the gate: input gain and clip, output gain, -3 dB and clip. */
    float ungated (float x, float inputDb, float outputDb)
    {
        // The factor 0.05 divides the decibels by 20, so 24 dB becomes a gain of about 15.85 and
        // -6 dB one of about 0.5.
        const auto dry = clip (x * std::pow (10.0f, 0.05f * inputDb));
        return clip (std::pow (10.0f, 0.05f * outputDb) * dry * 0.70794576f);
    }
}

TEST (MincemillProcessor, ParameterTable)
{
    auto gate = createPlugin();
    EXPECT_EQ (gate->getName(), "Mincemill");
    expectParameters (*gate, {
        { "time", "Time", 0.0f, 19.0f, 10.0f, 1.0f },
        { "input", "Input", -24.0f, 24.0f, 0.0f, 0.01f },
        { "mix", "Mix", 0.0f, 100.0f, 100.0f, 0.01f },
        { "output", "Output", -24.0f, 24.0f, 0.0f, 0.01f },
    });

    auto* time = dynamic_cast<juce::AudioParameterChoice*> (findParameter (*gate, "time"));
    ASSERT_NE (time, nullptr);
    // A wrong count ends the test here, which keeps the loop below from indexing past the choices.
    ASSERT_EQ (time->choices.size(), mg::NoteLengths::count);
    for (int i = 0; i < mg::NoteLengths::count; ++i)
        EXPECT_EQ (time->choices[i], mg::NoteLengths::names[(size_t) i]);
    // Default index 10 must be the eighth note, since the cycle lengths in the gate tests build on
    // it.
    EXPECT_EQ (time->getCurrentValueAsText(), "1/8");
}

TEST (MincemillProcessor, LevelTexts)
{
    auto gate = createPlugin();
    struct Text { const char* id; float value; const char* text; };
    // 0.004 is less than half of the 0.01 step, so it snaps to 0, and zero is written without
    // decimals.
    for (const auto& t : { Text { "input", 0.004f, "0 dB" }, Text { "input", -3.5f, "-3.50 dB" },
                           Text { "mix", 100.0f, "100.00 %" }, Text { "mix", 0.0f, "0 %" }, Text { "output", 24.0f, "24.00 dB" } })
    {
        auto* parameter = findParameter (*gate, t.id);
        EXPECT_EQ (parameter->getText (parameter->convertTo0to1 (t.value), 0), t.text) << t.id;
    }

    struct Typed { const char* id; const char* text; float value; };
    // The order matters: "abc" comes after 12.5 and "1e999" after -6, so the expected 0 shows that
    // the text was turned into a value and the parameter did not just keep its old one. "40" stops
    // at the end of the range, 24.
    for (const auto& t : { Typed { "output", "3", 3.0f }, Typed { "output", "40", 24.0f }, Typed { "input", "-6 dB", -6.0f },
                           Typed { "mix", "12.5", 12.5f }, Typed { "mix", "abc", 0.0f }, Typed { "input", "1e999", 0.0f } })
    {
        auto* parameter = findParameter (*gate, t.id);
        parameter->setValueNotifyingHost (parameter->getValueForText (t.text));
        EXPECT_NEAR (parameterValue (*gate, t.id), t.value, 1.0e-4f) << t.id << " <- " << t.text;
    }
}

TEST (MincemillProcessor, DefaultsWithTheHostStopped)
{
    // The gate passes the signal; every sample leaves as clip (-3 dB x clip (x)).
    struct Case { float in, out; };
    // For 0.5 the first clip gives 0.6875, -3 dB makes that 0.48671 and the second clip 0.672421.
    // The figure for 0.01 is rounded to four decimals, so its tolerance below is wider.
    const std::vector<Case> cases { { 1.0f, 0.884512f }, { 0.5f, 0.672421f }, { 0.1f, 0.158164f },
                                    { -0.5f, -0.672421f }, { 0.01f, 0.0159f } };

    for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 } })
    {
        FixedPlayHead stopped;
        stopped.playing = false;
        auto gate = preparedGate (stopped, 44100.0, layout);

        for (const auto& c : cases)
        {
            auto block = constantSignal (layout.outputs, 512, c.in);
            process (*gate, block);
            for (int channel = 0; channel < layout.outputs; ++channel)
                EXPECT_NEAR (block.getSample (channel, 300), c.out, c.in == 0.01f ? 5.0e-5f : 1.0e-6f)
                    << c.in << " " << layout.toString();
        }
    }
}

TEST (MincemillProcessor, LevelsAndMixAroundTheGate)
{
    // While playing at 120 bpm, 1/8: samples 0 to 5511 of each cycle are open (full level from
    // 441), samples 5953 to 11024 silent.
    struct Case { float inputDb, mix, outputDb, x; };
    const std::vector<Case> cases {
        { 0.0f, 0.0f, 0.0f, 0.5f },      // mix 0: the gate is not heard
        { 24.0f, 0.0f, 0.0f, 0.1f },     // limited to 1 before the first soft clip
        { -6.0f, 100.0f, 6.0f, 0.8f },
        { 0.0f, 50.0f, -24.0f, 0.3f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.inputDb) + " dB, " + juce::String (c.mix) + " %, " + juce::String (c.outputDb) + " dB");
        FixedPlayHead playing;
        auto gate = preparedGate (playing);
        setParameter (*gate, "input", c.inputDb);
        setParameter (*gate, "mix", c.mix);
        setParameter (*gate, "output", c.outputDb);

        // One whole cycle. The gate starts to close inside a block, not at its edge: 5512 = 10 x
        // 512 + 392.
        auto signal = constantSignal (2, 11025, c.x);
        processInBlocks (*gate, signal, 512);

        const auto m = c.mix / 100.0f;
        const auto dry = clip (c.x * std::pow (10.0f, 0.05f * c.inputDb));
        // With the gate shut only the dry share of the mix remains: at mix 50 an input of 0.3
        // gives dry 0.4365, and half of it reaches the output gain. At mix 0 this equals
        // ungated(), at mix 100 it is 0.
        const auto closed = clip (std::pow (10.0f, 0.05f * c.outputDb) * ((1.0f - m) * dry) * 0.70794576f);
        for (int channel = 0; channel < 2; ++channel)
        {
            // At full level the wet and dry signals are equal, so the mix drops out of the
            // expected value.
            EXPECT_NEAR (signal.getSample (channel, 3000), ungated (c.x, c.inputDb, c.outputDb), 1.0e-6f);
            EXPECT_NEAR (signal.getSample (channel, 8000), closed, 1.0e-6f);
        }
    }
}

TEST (MincemillProcessor, HostTempoReachesTheGate)
{
    // The first cycle after a start runs at the stored 120 bpm (11025 samples); the host's tempo
    // sets the second. A host without a tempo, or with one that is not usable, counts as 120 bpm.
    struct Case { std::optional<double> bpm; int secondPeriod; };
    const std::vector<Case> cases {
        { 60.0, 22050 },
        { 120.0, 11025 },
        { std::nullopt, 11025 },
        { std::numeric_limits<double>::quiet_NaN(), 11025 },
        { std::numeric_limits<double>::infinity(), 11025 },
        { -10.0, 11025 },
        { 0.0, 11025 },
        { 1.0e12, 11025 },
        { 1.0e300, 11025 },    // beyond the float range
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.bpm ? juce::String (*c.bpm) : juce::String ("no tempo"));
        FixedPlayHead host;
        host.bpm = c.bpm;
        auto gate = preparedGate (host, 44100.0, { 1, 1 });

        // Long enough for the slowest case: the first cycle, a second one of 22050 samples and the
        // two samples of the third, 33075 and 33076, that are read at the end.
        auto signal = constantSignal (1, 11025 + 22050 + 2, 1.0f);
        processInBlocks (*gate, signal, 512);
        EXPECT_TRUE (allFinite (signal));

        // The first sample after the open half. For a period of 11025 the integer division gives
        // 5512, so the second cycle is open up to sample 16536 and must be silent at 16978.
        const auto secondHalfOpens = 11025 + c.secondPeriod / 2;
        EXPECT_EQ (signal.getSample (0, 11025), 0.0f);                // cycles open from silence
        EXPECT_GT (signal.getSample (0, secondHalfOpens - 1), 0.5f);  // last open sample
        EXPECT_EQ (signal.getSample (0, secondHalfOpens + 441), 0.0f);
        EXPECT_EQ (signal.getSample (0, 11025 + c.secondPeriod), 0.0f);
        EXPECT_GT (signal.getSample (0, 11025 + c.secondPeriod + 1), 0.0f);
    }
}

TEST (MincemillProcessor, TimeChoiceSetsTheCycle)
{
    // A stopped block takes a new note value at once: "1/4" at 120 bpm gives a first cycle of
    // 22050 samples, open for 11025.
    FixedPlayHead host;
    host.playing = false;
    auto gate = preparedGate (host, 44100.0, { 1, 1 });
    setParameter (*gate, "time", 13.0f);

    // Has to run before playback starts, because the figures below expect the new length from the
    // very first cycle.
    auto stoppedBlock = constantSignal (1, 512, 1.0f);
    process (*gate, stoppedBlock);

    host.playing = true;
    auto signal = constantSignal (1, 22050 + 100, 1.0f);
    processInBlocks (*gate, signal, 512);
    EXPECT_EQ (signal.getSample (0, 0), 0.0f);
    EXPECT_GT (signal.getSample (0, 11024), 0.5f);   // still open: the half is 11025 samples
    // Sample 22049 is silent because the gate is shut and 22050 because a cycle opens from
    // silence, so it takes 22051 to show that the second cycle has begun.
    EXPECT_EQ (signal.getSample (0, 22049), 0.0f);
    EXPECT_EQ (signal.getSample (0, 22050), 0.0f);
    EXPECT_GT (signal.getSample (0, 22051), 0.0f);
}
