#include "dsp/GateEngine.h"
#include "tests/support/PluginTestSupport.h"

namespace
{
    constexpr int eighth = 10, sixtyFourthTriplet = 0, sixtyFourth = 1, oneBar = 18, twoBars = 19;

    GateEngine preparedGate (double sampleRate, int rateIndex = eighth)
    {
        GateEngine gate;
        gate.rateIndex = rateIndex;
        gate.prepare (sampleRate);
        return gate;
    }

    /** The gain the gate applies to each sample, for `samples` samples of stereo played in blocks.
        Both channels must follow the same envelope. */
    std::vector<float> envelope (GateEngine& gate, int samples, float bpm, int blockSize = 512, bool playing = true)
    {
        std::vector<float> gains;
        for (int start = 0; start < samples; start += blockSize)
        {
            auto block = mg::test::constantSignal (2, std::min (blockSize, samples - start), 1.0f);
            gate.process (block, bpm, playing);
            for (int i = 0; i < block.getNumSamples(); ++i)
            {
                EXPECT_EQ (block.getSample (0, i), block.getSample (1, i)) << start + i;
                gains.push_back (block.getSample (0, i));
            }
        }
        return gains;
    }

    /** Where cycles begin after the first: a silent sample followed by the fade-in's first step. */
    std::vector<int> cycleStarts (const std::vector<float>& gains)
    {
        std::vector<int> starts;
        for (size_t n = 1; n + 1 < gains.size(); ++n)
            if (gains[n] == 0.0f && gains[n + 1] > 0.0f)
                starts.push_back ((int) n);
        return starts;
    }

    /** The first sample of the first closed half: full level, with the fade-out's next step after it. */
    int firstClosedSample (const std::vector<float>& gains)
    {
        for (size_t n = 1; n + 1 < gains.size(); ++n)
            if (gains[n] == 1.0f && gains[n + 1] < 1.0f)
                return (int) n;
        return -1;
    }
}

TEST (GateEngine, OneCycleSampleBySample)
{
    // 120 bpm, 1/8, 44.1 kHz: a cycle of 11025 samples, fades of 441.
    auto gate = preparedGate (44100.0);
    const auto gains = envelope (gate, 11025 + 2, 120.0f);

    for (int n = 0; n <= 5511; ++n)
        ASSERT_FLOAT_EQ (gains[(size_t) n], n < 441 ? (float) n / 441.0f : 1.0f) << n;

    for (int n = 5512; n <= 5952; ++n)
        ASSERT_NEAR (gains[(size_t) n], 1.0f - (float) (n - 5512) / 441.0f, 1.0e-6f) << n;
    EXPECT_GT (gains[5952], 0.0f);

    for (int n = 5953; n < 11025; ++n)
        ASSERT_EQ (gains[(size_t) n], 0.0f) << n;

    EXPECT_EQ (gains[11025], 0.0f);                    // the next cycle opens from silence
    EXPECT_FLOAT_EQ (gains[11026], 1.0f / 441.0f);
}

TEST (GateEngine, CycleLengthsFollowTempoNoteAndRate)
{
    // A cycle is whole samples; the fraction its exact length leaves over is carried into the next,
    // which is a sample longer whenever the fractions add up to one.
    struct Case { double sampleRate; int rateIndex; float bpm; int period, nextPeriod, openHalf; };
    const std::vector<Case> cases {
        { 44100.0, eighth, 120.0f, 11025, 11025, 5512 },
        { 44100.0, eighth, 130.0f, 10176, 10177, 5088 },           // 10176.92: .92 left, then 1.85
        { 48000.0, twoBars, 120.0f, 192000, 192000, 96000 },
        { 44100.0, sixtyFourthTriplet, 240.0f, 460, 459, 230 },    // 459.375 after 918.75 at 120 bpm;
                                                                   // shorter than its fades
        { 44100.0, oneBar, 120.0f, 88200, 88200, 44100 },
        { 96000.0, sixtyFourth, 120.0f, 3000, 3000, 1500 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.bpm) + " bpm, note " + juce::String (c.rateIndex) + ", " + juce::String (c.sampleRate));

        // The first cycle after a start keeps the stored tempo (120); the host's tempo applies
        // from the second cycle on.
        auto gate = preparedGate (c.sampleRate, c.rateIndex);
        const auto firstPeriod = static_cast<int> ((60.0f / 120.0f) * static_cast<float> (mg::NoteLengths::inQuarterNotes (c.rateIndex))
                                                   * static_cast<float> (c.sampleRate));
        const auto gains = envelope (gate, firstPeriod + 3 * c.period + 2, c.bpm, 4096);
        const auto starts = cycleStarts (gains);

        ASSERT_GE (starts.size(), 3u);
        EXPECT_EQ (starts[0], firstPeriod);
        EXPECT_EQ (starts[1] - starts[0], c.period);
        EXPECT_EQ (starts[2] - starts[1], c.nextPeriod);

        const std::vector<float> secondCycle (gains.begin() + starts[0], gains.end());
        EXPECT_EQ (firstClosedSample (secondCycle), c.openHalf);
    }
}

TEST (GateEngine, ShortCycleJumpsBetweenUnfinishedFades)
{
    // 1/64 T at 240 bpm: 459 samples, the open half 229. The fade-in reaches 228/441 at the last
    // open sample; the closed half then starts at full level and ends before its fade-out does.
    auto gate = preparedGate (44100.0, sixtyFourthTriplet);
    envelope (gate, 1000, 240.0f);   // stores 240 bpm
    gate.reset();
    const auto gains = envelope (gate, 460, 240.0f);

    EXPECT_FLOAT_EQ (gains[228], 228.0f / 441.0f);
    EXPECT_EQ (gains[229], 1.0f);
    EXPECT_NEAR (gains[458], 1.0f - 229.0f / 441.0f, 1.0e-6f);
    EXPECT_EQ (gains[459], 0.0f);
}

TEST (GateEngine, FadeLengthFollowsTheSampleRate)
{
    struct Case { double sampleRate; int length; };
    for (const auto& c : { Case { 44100.0, 441 }, Case { 48000.0, 480 }, Case { 22050.0, 220 } })
    {
        auto gate = preparedGate (c.sampleRate);
        const auto gains = envelope (gate, c.length + 1, 120.0f);

        EXPECT_FLOAT_EQ (gains[(size_t) c.length - 1], (float) (c.length - 1) / (float) c.length) << c.sampleRate;
        EXPECT_EQ (gains[(size_t) c.length], 1.0f) << c.sampleRate;
    }
}

TEST (GateEngine, StoppedTransportPassesTheSignalAndRearms)
{
    auto gate = preparedGate (44100.0);
    envelope (gate, 7000, 120.0f);   // somewhere in a closed half

    for (const auto rateIndex : { 0, 10, 19 })
    {
        gate.rateIndex = rateIndex;
        const auto input = mg::test::noiseSignal (2, 512, 0.7f, rateIndex + 1);
        auto block = input;
        gate.process (block, 90.0f, false);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < 512; ++i)
                ASSERT_EQ (block.getSample (channel, i), input.getSample (channel, i));
    }

    // A stopped block takes up the note value now chosen; playing again starts a cycle from
    // silence, and the tempo given while stopped was not stored.
    gate.rateIndex = eighth;
    envelope (gate, 512, 90.0f, 512, false);
    const auto gains = envelope (gate, 11025 * 2 + 2, 120.0f);
    EXPECT_EQ (gains[0], 0.0f);
    EXPECT_EQ (gains[441], 1.0f);
    const auto starts = cycleStarts (gains);
    ASSERT_FALSE (starts.empty());
    EXPECT_EQ (starts.front(), 11025);
}

TEST (GateEngine, EmptyBlockChangesNothing)
{
    auto reference = preparedGate (44100.0), gate = preparedGate (44100.0);
    const auto expected = envelope (reference, 30000, 120.0f, 1000);

    auto gains = envelope (gate, 3000, 120.0f, 1000);
    juce::AudioBuffer<float> empty (2, 0);
    gate.process (empty, 60.0f, true);   // neither advances nor stores its tempo
    const auto rest = envelope (gate, 27000, 120.0f, 1000);
    gains.insert (gains.end(), rest.begin(), rest.end());

    EXPECT_EQ (gains, expected);
}

TEST (GateEngine, TempoChangesOnlyInWholeHundredths)
{
    struct Case { float bpm; int secondPeriod; };
    const std::vector<Case> cases {
        { 120.004f, 11025 },   // 12000.4 hundredths: the stored 120 stays
        { 120.01f, 11024 },    // 12001 hundredths: replaces it (11024.08 samples)
    };

    for (const auto& c : cases)
    {
        auto gate = preparedGate (44100.0);
        const auto starts = cycleStarts (envelope (gate, 11025 * 3, c.bpm));
        ASSERT_GE (starts.size(), 2u);
        EXPECT_EQ (starts[1] - starts[0], c.secondPeriod) << c.bpm;
    }
}

TEST (GateEngine, RunningCycleKeepsItsLength)
{
    // Two bars at 120 bpm run for 4 seconds; a shorter note value chosen meanwhile starts after.
    auto gate = preparedGate (44100.0, twoBars);
    auto gains = envelope (gate, 1000, 120.0f);
    gate.rateIndex = sixtyFourth;
    const auto rest = envelope (gate, 176400 + 3000, 120.0f);
    gains.insert (gains.end(), rest.begin(), rest.end());

    const auto starts = cycleStarts (gains);
    ASSERT_GE (starts.size(), 2u);
    EXPECT_EQ (starts[0], 176400);
    EXPECT_EQ (starts[1] - starts[0], 1378);   // 1378.125
}

TEST (GateEngine, UnusableHostTempoCountsAs120)
{
    // Not finite, not above 0, or so fast that a cycle would be under one sample.
    const float unusable[] { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(), 0.0f, -120.0f, 1.0e8f, 3.0e38f };

    for (const auto bpm : unusable)
    {
        for (const auto rateIndex : { sixtyFourthTriplet, twoBars })
        {
            SCOPED_TRACE (juce::String (bpm) + " bpm, note " + juce::String (rateIndex));
            auto reference = preparedGate (44100.0, rateIndex);
            auto gate = preparedGate (44100.0, rateIndex);
            const auto length = rateIndex == twoBars ? 400000 : 5000;

            const auto gains = envelope (gate, length, bpm, 4096);
            EXPECT_EQ (gains, envelope (reference, length, 120.0f, 4096));
        }
    }
}

TEST (GateEngine, StoredFastTempoStaysSafeForShorterNotes)
{
    // 200000 bpm gives a cycle of two bars (105 samples) but not of a 1/64 triplet (0.55 samples):
    // after switching, the cycle is the one of 120 bpm.
    auto gate = preparedGate (44100.0, twoBars);
    envelope (gate, 177000, 200000.0f, 4096);
    gate.rateIndex = sixtyFourthTriplet;
    gate.reset();

    auto reference = preparedGate (44100.0, sixtyFourthTriplet);
    EXPECT_EQ (envelope (gate, 3000, 200000.0f), envelope (reference, 3000, 120.0f));
}

TEST (GateEngine, ProcessesWithoutAllocating)
{
    auto gate = preparedGate (48000.0);
    auto block = mg::test::noiseSignal (2, 4096, 0.5f);

    mg::test::AllocationScope allocations;
    for (int round = 0; round < 40; ++round)
    {
        gate.rateIndex = round % 20;
        gate.process (block, round % 7 == 0 ? std::numeric_limits<float>::quiet_NaN() : 60.0f + (float) round, round % 5 != 0);
    }
    EXPECT_EQ (allocations.count(), 0u);
}

TEST (GateEngine, TenMinutesOfCyclesKeepTheExactLength)
{
    // Playback from the first sample for ten minutes: every cycle is whole samples, one longer where
    // the fractions add up, so the k-th cycle still starts within a sample of k exact lengths.
    struct Case { double sampleRate; int rateIndex; float bpm; double exactPeriod; };
    const std::vector<Case> cases {
        { 44100.0, 7, 120.0f, 5512.5 },                             // "1/16"
        { 48000.0, 7, 120.0f, 6000.0 },
        { 48000.0, eighth, 130.0f, 0.5 * 60.0 / 130.0 * 48000.0 },  // 11076.92...
        { 48000.0, 6, 120.0f, 60.0 / 120.0 / 6.0 * 48000.0 },       // "1/16 T": 4000, from a third
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.bpm) + " bpm, note " + juce::String (c.rateIndex) + ", " + juce::String (c.sampleRate));

        // A host that has played at this tempo before: the first cycle already has its length.
        auto gate = preparedGate (c.sampleRate, c.rateIndex);
        envelope (gate, 1, c.bpm);
        envelope (gate, 1, c.bpm, 512, false);

        const auto total = (juce::int64) (600.0 * c.sampleRate);
        const auto lastCycles = (juce::int64) (4.0 * c.exactPeriod);
        juce::AudioBuffer<float> block (1, 8192);
        float previous = 1.0f;
        juce::int64 cycle = 0, checked = 0;
        for (juce::int64 done = 0; done < total;)
        {
            const auto length = (int) std::min<juce::int64> (block.getNumSamples(), total - done);
            juce::AudioBuffer<float> view (block.getArrayOfWritePointers(), 1, length);
            juce::FloatVectorOperations::fill (view.getWritePointer (0), 1.0f, length);
            gate.process (view, c.bpm, true);

            // A cycle starts on a silent sample that the fade-in's first step follows; the k-th
            // (from 0) is counted and compared at the end.
            for (int i = 0; i < length; ++i)
            {
                const auto gain = view.getSample (0, i);
                const auto n = done + i - 1;
                if (previous == 0.0f && gain > 0.0f)
                {
                    if (n >= total - lastCycles)
                    {
                        EXPECT_NEAR ((double) n, (double) cycle * c.exactPeriod, 1.0) << "cycle " << cycle;
                        ++checked;
                    }
                    ++cycle;
                }
                previous = gain;
            }
            done += length;
        }
        EXPECT_GE (checked, 3);
    }
}

TEST (GateEngine, BlocksCutAnywhereGiveTheSameGate)
{
    // Cycles with fractions (1/64 at 44.1 kHz, then at 133 bpm, then 1/32 T), some shorter than a
    // block, in blocks of 512 and in random blocks of 1 to 2048, the host changing tempo and note
    // value at the same samples in both: the same gate to the sample.
    constexpr int total = 300000, tempoChange = 100000, noteChange = 200000;
    const auto gated = [] (const std::function<int()>& nextLength)
    {
        auto gate = preparedGate (44100.0, sixtyFourth);
        auto signal = mg::test::noiseSignal (2, total, 0.8f, 3);
        auto bpm = 120.0f;
        for (int start = 0; start < total;)
        {
            const auto next = start < tempoChange ? tempoChange : start < noteChange ? noteChange : total;
            juce::AudioBuffer<float> block (signal.getArrayOfWritePointers(), 2, start, std::min (nextLength(), next - start));
            gate.process (block, bpm, true);
            start += block.getNumSamples();
            bpm = start < tempoChange ? 120.0f : 133.0f;
            gate.rateIndex = start < noteChange ? sixtyFourth : 3;    // "1/32 T"
        }
        return signal;
    };

    juce::Random random (5);
    const auto even = gated ([] { return 512; });
    const auto cut = gated ([&] { return 1 + random.nextInt (2048); });
    EXPECT_EQ (mg::test::firstDifference (cut, even), -1);
}
