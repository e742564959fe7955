/*
 * Runs the processor on constant, sine and noise signals under a fake play head and compares its
 * output and recorded histories with values worked out from the shape tables. Most expectations
 * rest on the default setting: at 120 bpm, 44.1 kHz and a quarter-note rate, the curve moves two
 * table frames per sample. The gain history is the main probe, since it shows which table position
 * a given sample used, and it is read by age, counted back from the newest sample.
 */
#include "dsp/ShapeTable.h"
#include "frame/dsp/SoftClip.h"
#include "tests/SidechainTestSupport.h"

using namespace mg::test;
using sidechain::test::preparedSidechain;

namespace
{
    /** Runs a DC signal through in blocks and returns channel 0 of the output. */
    std::vector<float> runDC (juce::AudioProcessor& p, float value, int samples, int blockSize = 512, int channels = 2)
    {
        // Processing works in place, so the signal holds the output afterwards and its channel 0
        // is copied into the result.
        auto signal = constantSignal (channels, samples, value);
        processInBlocks (p, signal, blockSize);
        return { signal.getReadPointer (0), signal.getReadPointer (0) + samples };
    }

    // The last `count` gains in time order: a count of 3 reads ages 2, 1 and 0. The count must not
    // exceed the ring's length.
    std::vector<float> gainHistoryNewest (const MGPluginAudioProcessor& p, int count)
    {
        std::vector<float> gains ((size_t) count);
        for (int i = 0; i < count; ++i)
            gains[(size_t) i] = p.gainHistory().newest (count - 1 - i);
        return gains;
    }
}

TEST (SidechainProcessor, ParameterTable)
{
    auto sidechain = createPlugin();
    EXPECT_EQ (sidechain->getName(), "Thumpwell Sidechain Effect");
    // Each row gives id, name, lowest value, highest value and default, with the step added for
    // the float parameters.
    expectParameters (*sidechain, {
        { "shape", "Shape", 0.0f, 6.0f, 0.0f },
        { "rate", "Rate", 0.0f, 6.0f, 4.0f },
        { "offset", "Offset", 0.0f, 360.0f, 0.0f, 1.0f },
        { "input", "Input", -12.0f, 12.0f, 0.0f, 0.01f },
        { "mix", "Mix", 0.0f, 100.0f, 100.0f, 0.01f },
        { "output", "Output", -12.0f, 12.0f, 0.0f, 0.01f },
    });
    // A float parameter could have the same range and default, so the integer type is checked
    // separately.
    EXPECT_NE (dynamic_cast<juce::AudioParameterInt*> (findParameter (*sidechain, "shape")), nullptr);
    EXPECT_NE (dynamic_cast<juce::AudioParameterInt*> (findParameter (*sidechain, "rate")), nullptr);
}

// Shape, mix and offset are moved off their defaults to show that none of them affects a stopped
// signal. Each soft clip turns x into 1.5x - 0.5x³: 0.5 becomes 0.75 - 0.0625 = 0.6875, and the
// second pass gives 0.8687744. Input beyond full scale, such as 3, ends at 1.
TEST (SidechainProcessor, StoppedTransportPassesBothSoftClipsOnly)
{
    struct Case { float sample, expected; };
    const std::vector<Case> cases {
        { 0.5f, 0.8687744f },    // 0.5 -> 0.6875 -> 0.8687744
        { -0.5f, -0.8687744f },
        { 1.0f, 1.0f },
        { -1.0f, -1.0f },
        { 3.0f, 1.0f },
        { 0.0f, 0.0f },
    };

    // A missing play head has to behave like a stopped one.
    for (const bool withPlayHead : { true, false })
        for (const auto& c : cases)
        {
            auto sidechain = preparedSidechain();
            FixedPlayHead stopped;
            stopped.playing = false;
            sidechain->setPlayHead (withPlayHead ? &stopped : nullptr);
            setParameter (*sidechain, "shape", 3.0f);
            setParameter (*sidechain, "mix", 40.0f);
            setParameter (*sidechain, "offset", 90.0f);

            // The 0.02 s glide of the mix lasts 882 samples, so the last of 2048 is well past it.
            const auto out = runDC (*sidechain, c.sample, 2048);
            EXPECT_NEAR (out.back(), c.expected, 2.0e-6f) << c.sample;
            // Reads the whole ring, so a gain left over anywhere in it would show.
            const auto gains = gainHistoryNewest (*sidechain, HistoryRing::length);
            EXPECT_TRUE (std::all_of (gains.begin(), gains.end(), [] (float g) { return g == 0.0f; }));
        }
}

TEST (SidechainProcessor, PlayingFollowsTheTableAtTheRatesCycleLength)
{
    // 120 bpm at 44.1 kHz: a bar is 2 s, divided by 64 ... 1.
    const std::array<double, 7> cycleSeconds { 2.0 / 64, 2.0 / 32, 2.0 / 16, 2.0 / 8, 0.5, 1.0, 2.0 };

    for (int rate = 0; rate < 7; ++rate)
    {
        // Rates 0 to 6 are paired with shapes 2, 3, 4, 5, 6, 0 and 1, so seven runs cover each
        // rate and each shape once.
        const auto shape = (rate + 2) % 7;
        auto sidechain = preparedSidechain();
        FixedPlayHead playing;
        sidechain->setPlayHead (&playing);
        setParameter (*sidechain, "rate", (float) rate);
        setParameter (*sidechain, "shape", (float) shape);

        // Three cycles and 1000 samples more, so the wrap from the table's end to its start is
        // crossed three times. The shortest rate runs for 4134 + 1000 samples.
        const auto samples = (int) (cycleSeconds[(size_t) rate] * 44100.0 * 3.0) + 1000;
        const auto out = runDC (*sidechain, 0.5f, samples, 441);

        const auto& table = sidechain->shapeTable (shape);
        // Taken for a table of 44100 frames: a 0.5 s cycle gives 2 frames per sample, a 2 s cycle
        // gives 0.5.
        const auto framesPerSample = 44100.0 / (cycleSeconds[(size_t) rate] * 44100.0);
        for (int n = 0; n < samples; ++n)
        {
            const auto phase = (float) std::fmod (n * framesPerSample, 44100.0);
            // The input stage makes 0.6875 of 0.5, the curve scales that, and the output stage
            // clips once more. With the mix at its default of 100 no dry signal is added.
            const auto expected = mg::cubicSoftClip (0.6875f * shapeGainAt (table, phase));
            ASSERT_NEAR (out[(size_t) n], expected, 2.0e-5f) << "rate " << rate << " sample " << n;
        }
    }
}

// The offset is a share of the 44100-frame cycle: 90 degrees is frame 11025, and 360 degrees comes
// round to frame 0 again.
TEST (SidechainProcessor, OffsetPlacesTheStartOfPlayback)
{
    struct Case { float offset; int startFrame; };
    for (const auto& c : { Case { 0.0f, 0 }, Case { 180.0f, 22050 }, Case { 90.0f, 11025 }, Case { 360.0f, 0 } })
    {
        auto sidechain = preparedSidechain();
        FixedPlayHead playing;
        sidechain->setPlayHead (&playing);
        setParameter (*sidechain, "offset", c.offset);

        runDC (*sidechain, 1.0f, 64);
        // The run is 64 samples long, so gains[0] belongs to the very first sample played.
        const auto gains = gainHistoryNewest (*sidechain, 64);
        const auto& table = sidechain->shapeTable (0);
        EXPECT_FLOAT_EQ (gains[0], table.getSample (0, c.startFrame)) << c.offset;
        EXPECT_FLOAT_EQ (gains[1], table.getSample (0, c.startFrame + 2)) << c.offset;   // two frames a sample
    }
}

TEST (SidechainProcessor, PhaseRestartsOnlyWhenTheTransportStarts)
{
    auto sidechain = preparedSidechain();
    FixedPlayHead head;
    sidechain->setPlayHead (&head);
    const auto& table = sidechain->shapeTable (0);

    runDC (*sidechain, 1.0f, 5120);
    // Sample 5119 is the last of the 5120, and at two frames per sample it reads frame 10238.
    EXPECT_FLOAT_EQ (sidechain->gainHistory().newest(), table.getSample (0, 2 * 5119));

    // A new offset while playing moves nothing; a tempo change keeps the position too.
    setParameter (*sidechain, "offset", 180.0f);
    // Half the tempo doubles the cycle, so the step drops from two frames to one. The curve must
    // go on from frame 10240, where the first run left it, and reach 10240 + 511 at the end of
    // this block.
    head.bpm = 60.0;
    runDC (*sidechain, 1.0f, 512);
    EXPECT_FLOAT_EQ (sidechain->gainHistory().newest (511), shapeGainAt (table, 2.0f * 5120.0f));
    EXPECT_FLOAT_EQ (sidechain->gainHistory().newest(), shapeGainAt (table, 2.0f * 5120.0f + 511.0f));

    // Stopped, then playing again: the curve starts over at the offset.
    head.playing = false;
    // One stopped block is enough to empty the gain history and to arm the restart.
    runDC (*sidechain, 1.0f, 512);
    EXPECT_EQ (sidechain->gainHistory().newest(), 0.0f);
    head.playing = true;
    runDC (*sidechain, 1.0f, 512);
    // Age 511 is the first sample of the new run. It starts at the 180 degree offset set earlier,
    // which only now takes effect.
    EXPECT_FLOAT_EQ (sidechain->gainHistory().newest (511), table.getSample (0, 22050));
}

TEST (SidechainProcessor, MixZeroLeavesTheSignalUnduckedWhileTheCurveIsRecorded)
{
    auto sidechain = createProcessor<MGPluginAudioProcessor>();
    FixedPlayHead playing;
    sidechain->setPlayHead (&playing);
    setParameter (*sidechain, "mix", 0.0f);  // before preparing: no ramp to wait for
    prepare (*sidechain, 44100.0, 512);

    const auto out = runDC (*sidechain, 0.5f, 4096);
    // The dry path still passes both soft clips, hence 0.8687744 for 0.5. The check starts at the
    // first sample, so it would also catch a mix that glides down from 100.
    EXPECT_TRUE (std::all_of (out.begin(), out.end(), [] (float y) { return std::abs (y - 0.8687744f) < 2.0e-6f; }));
    // The curve advances and is recorded although none of it is heard: sample 4095 reads frame
    // 8190.
    EXPECT_FLOAT_EQ (sidechain->gainHistory().newest(), sidechain->shapeTable (0).getSample (0, 2 * 4095));
}

TEST (SidechainProcessor, InputLevelsAreRecordedAfterTheInputStage)
{
    auto sidechain = createProcessor<MGPluginAudioProcessor>();
    // Set before preparing, so the gain is expected to be in full effect from the first sample.
    setParameter (*sidechain, "input", 6.0f);
    prepare (*sidechain, 44100.0, 512);
    auto signal = sineSignal (2, 1024, 441.0, 44100.0, 0.4f);
    // The signal is overwritten by the processing, so the input is kept for the comparison.
    const auto original = signal;
    process (*sidechain, signal);

    // 6 dB is a factor of about 1.995, which lifts the 0.4 peak to about 0.8 before the soft clip.
    // The negative half of the sine is recorded as 0.
    const auto gain = std::pow (10.0f, 6.0f / 20.0f);
    for (int n = 0; n < 1024; ++n)
    {
        const auto expected = juce::jmax (0.0f, mg::cubicSoftClip (gain * original.getSample (0, n)));
        ASSERT_NEAR (sidechain->inputHistory().newest (1023 - n), expected, 1.0e-6f) << n;
    }
}

TEST (SidechainProcessor, UnusableTempoAndSampleRateStayBoundedAndInTheTable)
{
    // A missing, zero, negative or non-finite tempo plays at 120 bpm; extreme tempi and sample rates
    // give huge or vanishing steps through the table, which must still land inside it.
    struct Case { std::optional<double> bpm; double sampleRate; bool like120; };
    const std::vector<Case> cases {
        { std::nullopt, 44100.0, true }, { 0.0, 44100.0, true }, { -120.0, 44100.0, true },
        { std::numeric_limits<double>::quiet_NaN(), 44100.0, true }, { std::numeric_limits<double>::infinity(), 44100.0, true },
        { 1.0e30, 44100.0, false }, { 1.0e-30, 44100.0, false }, { 120.0, 1.0, false }, { 120.0, 1.0e-30, false },
    };

    auto reference = preparedSidechain();
    FixedPlayHead at120;
    reference->setPlayHead (&at120);
    // The output at a valid 120 bpm, which the runs with an unusable tempo must repeat.
    const auto expected = runDC (*reference, 1.0f, 8192);

    for (const auto& c : cases)
    {
        auto sidechain = preparedSidechain (c.sampleRate);
        FixedPlayHead head;
        head.bpm = c.bpm;
        sidechain->setPlayHead (&head);

        const auto out = runDC (*sidechain, 1.0f, 8192);
        const auto gains = gainHistoryNewest (*sidechain, 8192);
        const auto label = (c.bpm ? juce::String (*c.bpm) : juce::String ("none")) + " bpm at " + juce::String (c.sampleRate);
        // A position outside the table would read foreign memory, so gains between 0 and 1 are the
        // sign that the steps stayed inside.
        EXPECT_TRUE (std::all_of (gains.begin(), gains.end(), [] (float g) { return g >= 0.0f && g <= 1.0f; })) << label;
        EXPECT_TRUE (std::all_of (out.begin(), out.end(), [] (float y) { return std::isfinite (y) && std::abs (y) <= 1.0f; })) << label;
        if (c.like120)
        {
            // Compared exactly, without a tolerance, because the fallback tempo has to lead
            // through the same arithmetic as a real 120 bpm.
            EXPECT_EQ (out, expected) << label;
        }
    }
}

TEST (SidechainProcessor, PreparingAgainKeepsThePhaseAndHistories)
{
    auto sidechain = preparedSidechain();
    FixedPlayHead playing;
    sidechain->setPlayHead (&playing);
    runDC (*sidechain, 1.0f, 1000, 500);

    // Preparing with another block size between two runs must not reset anything.
    sidechain->prepareToPlay (44100.0, 256);
    runDC (*sidechain, 1.0f, 256, 256);
    // The first run moved the phase by 1000 samples of two frames, so the first sample after
    // preparing reads frame 2000.
    EXPECT_FLOAT_EQ (sidechain->gainHistory().newest (255), sidechain->shapeTable (0).getSample (0, 2000));
    // 1256 samples have been written in total, so age 1255 is the first of the first run. Its
    // level is 1 because the soft clip maps 1 to 1.
    EXPECT_EQ (sidechain->inputHistory().newest (1255), 1.0f);
}

TEST (SidechainProcessor, TenMinutesOfCyclesKeepTheExactLength)
{
    // Playback from the first sample for ten minutes: the k-th cycle still ends within a sample of
    // k exact cycle lengths. The end of a cycle is found where the curve's final fall crosses a
    // level, a known fraction of the cycle before the table wraps.
    struct Case { double sampleRate, bpm, cycleSamples; };
    const std::vector<Case> cases {
        { 44100.0, 120.0, 22050.0 },                  // "1/4", the default: one beat
        { 48000.0, 120.0, 24000.0 },
        { 48000.0, 130.0, 60.0 / 130.0 * 48000.0 },   // 22153.85
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.bpm) + " bpm at " + juce::String (c.sampleRate));
        constexpr int blockSize = 8192;
        auto sidechain = preparedSidechain (c.sampleRate, blockSize, { 1, 1 });
        FixedPlayHead playing;
        playing.bpm = c.bpm;
        sidechain->setPlayHead (&playing);

        // Where the final fall of the table crosses the level, in frames.
        constexpr float level = 0.7f;
        const auto& table = sidechain->shapeTable (0);
        const auto frames = table.getNumSamples();
        auto j = frames - 1;
        // Searches backwards from the end, so it stops at the last place where the table falls
        // through the level.
        while (j > 0 && ! (table.getSample (0, j - 1) >= level && table.getSample (0, j) < level))
            --j;
        // The crossing must lie in the last tenth of the table, or the search has found something
        // other than the final fall.
        ASSERT_GT (j, frames * 9 / 10);
        const auto a = table.getSample (0, j - 1), b = table.getSample (0, j);
        // Interpolates between the two frames: gains of 0.8 and 0.6 around the level 0.7 put the
        // crossing halfway. The next line scales that position from table frames to samples of the
        // cycle.
        const auto crossingFrame = (double) (j - 1) + (double) ((a - level) / (a - b));
        const auto crossingInCycle = crossingFrame / (double) frames * c.cycleSamples;

        const auto total = (juce::int64) (600.0 * c.sampleRate);
        juce::AudioBuffer<float> block (1, blockSize);
        float previous = 0.0f;   // the curve starts below the level
        juce::int64 cycle = 0, checked = 0;
        for (juce::int64 done = 0; done < total; done += blockSize)
        {
            // The block is processed in place, so it is filled with the input again each time.
            juce::FloatVectorOperations::fill (block.getWritePointer (0), 1.0f, blockSize);
            process (*sidechain, block);

            for (int i = 0; i < blockSize; ++i)
            {
                // Sample i of the block just processed; after the call, the block's last sample
                // has age 0.
                const auto gain = sidechain->gainHistory().newest (blockSize - 1 - i);
                // Each fall through the level counts as one cycle, so the table must fall through
                // it just once. As `previous` is kept between blocks, a crossing on a block
                // boundary is found too.
                if (previous >= level && gain < level)
                {
                    const auto crossing = (double) (done + i - 1) + (double) ((previous - level) / (previous - gain));
                    // Only about the last four cycles are compared, where drift has added up. At
                    // 120 bpm ten minutes hold 1200 cycles, so an error of just 0.001 samples per
                    // cycle would already exceed the tolerance of 1.
                    if (done + blockSize >= total - (juce::int64) (4.0 * c.cycleSamples))
                    {
                        EXPECT_NEAR (crossing, (double) cycle * c.cycleSamples + crossingInCycle, 1.0) << "cycle " << cycle;
                        ++checked;
                    }
                    ++cycle;
                }
                previous = gain;
            }
        }
        // Makes sure that crossings were compared at all; without any, the loop above would pass
        // unnoticed.
        EXPECT_GE (checked, 3);
    }
}

TEST (SidechainProcessor, BlocksCutAnywhereGiveTheSameOutput)
{
    // The curve at 48 kHz, its tempo then its rate changed by the host at the same samples, in blocks
    // of 512 and in random blocks of 1 to 2048: the same output to the sample.
    constexpr int total = 150000, tempoChange = 50000, rateChange = 100000;
    const auto render = [] (const std::function<int()>& nextLength)
    {
        auto sidechain = preparedSidechain (48000.0, 2048);
        FixedPlayHead head;
        sidechain->setPlayHead (&head);
        auto signal = noiseSignal (2, total, 0.8f, 7);
        for (int start = 0; start < total;)
        {
            // Blocks are shortened to end exactly at the next change. With 512-sample blocks, 97
            // of them reach 49664, and one of 336 then ends at 50000.
            const auto next = start < tempoChange ? tempoChange : start < rateChange ? rateChange : total;
            // Refers to the signal's own memory from `start` on, so the output lands in place in
            // the whole signal.
            juce::AudioBuffer<float> block (signal.getArrayOfWritePointers(), 2, start, std::min (nextLength(), next - start));
            process (*sidechain, block);
            start += block.getNumSamples();
            // Set after the block, so the new tempo or rate applies from the next block's first
            // sample, the same sample in both renderings.
            head.bpm = start < tempoChange ? 120.0 : 133.0;
            if (start == rateChange)
                setParameter (*sidechain, "rate", 2.0f);
        }
        return signal;
    };

    // A fixed seed repeats the same cuts on each run. The lengths reach from 1 to 2048, the size
    // the processor was prepared for.
    juce::Random random (5);
    const auto even = render ([] { return 512; });
    const auto cut = render ([&] { return 1 + random.nextInt (2048); });
    EXPECT_EQ (firstDifference (cut, even), -1);
}
