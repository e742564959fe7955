// The chain after the engine, fed a synthetic wet block: no Rubber Band involved.

#include "dsp/DriveFilterMixStage.h"
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
// Feeds one stage with a dry and a wet signal that are independent of each other, so a test can
// tell which of the two a sample of the output came from.
struct StageRig
{
    StageRig (double rate, int latency, float filter, float drive, float mix, int channels = 2, int block = 512)
        : main (channels, block), wet (channels, block)
    {
        // The targets are set before prepare(), and the tests count on the stage standing at these
        // values from its first sample. A target set after construction starts a ramp instead.
        stage.filterSmoothed.setTarget (filter);
        stage.driveSmoothed.setTarget (drive);
        stage.mixSmoothed.setTarget (mix);
        stage.prepare ({ rate, static_cast<juce::uint32> (block), static_cast<juce::uint32> (channels) }, latency);
    }

    /** Runs the stage over whole signals in blocks; `input` becomes the output. */
    void run (juce::AudioBuffer<float>& input, const juce::AudioBuffer<float>& shifted)
    {
        const auto block = main.getNumSamples();
        for (int start = 0; start < input.getNumSamples(); start += block)
        {
            // The last block may be shorter: 4000 samples in blocks of 512 make seven full blocks,
            // 3584 samples, and one of 416.
            const auto n = juce::jmin (block, input.getNumSamples() - start);
            for (int c = 0; c < input.getNumChannels(); ++c)
            {
                main.copyFrom (c, 0, input, c, start, n);
                wet.copyFrom (c, 0, shifted, c, start, n);
            }

            // Cut to n samples, so that a short last block does not push leftovers of the previous
            // one through the delay line and the filters.
            auto mainBlock = juce::dsp::AudioBlock<float> (main).getSubBlock (0, static_cast<size_t> (n));
            auto wetBlock = juce::dsp::AudioBlock<float> (wet).getSubBlock (0, static_cast<size_t> (n));
            stage.process (juce::dsp::ProcessContextReplacing<float> (mainBlock), juce::dsp::ProcessContextReplacing<float> (wetBlock));

            for (int c = 0; c < input.getNumChannels(); ++c)
                input.copyFrom (c, start, main, c, 0, n);
        }
    }

    DriveFilterMixStage stage;
    juce::AudioBuffer<float> main, wet;
};
} // namespace

TEST (DriveFilterMixStage, DriveZeroLeavesTheWetSignalBitExact)
{
    // At mix 100 the output is the wet path alone, so exact equality also requires the filter at 0
    // to leave each sample as it is.
    StageRig rig (48000.0, 8192, 0.0f, 0.0f, 100.0f);
    auto output = noiseSignal (2, 4000, 0.5f, 1);
    const auto shifted = noiseSignal (2, 4000, 0.5f, 2);
    rig.run (output, shifted);

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 4000; ++i)
            ASSERT_EQ (output.getSample (c, i), shifted.getSample (c, i)) << c << " " << i;
}

TEST (DriveFilterMixStage, MixZeroGivesTheInputDelayedByExactlyTheLatency)
{
    // The first two are whole multiples of the 512-sample block, while 37 is shorter than one
    // block, so there the delayed input reappears within the first call.
    for (const int latency : { 8192, 16384, 37 })
    {
        // Drive 60 works on a wet signal that mix 0 has to remove entirely; the smallest leak
        // would break the exact comparison.
        StageRig rig (48000.0, latency, 0.0f, 60.0f, 0.0f);
        const auto input = noiseSignal (2, latency + 3000, 0.5f, 3);
        auto output = input;
        rig.run (output, noiseSignal (2, latency + 3000, 0.5f, 4));

        for (int c = 0; c < 2; ++c)
        {
            for (int i = 0; i < latency; ++i)
                ASSERT_EQ (output.getSample (c, i), 0.0f) << latency;
            for (int i = latency; i < output.getNumSamples(); ++i)
                ASSERT_EQ (output.getSample (c, i), input.getSample (c, i - latency)) << latency << " " << c << " " << i;
        }
    }
}

TEST (DriveFilterMixStage, FilterControlSweepsTheCutoffsLogarithmically)
{
    DriveFilterMixStage stage;
    EXPECT_EQ (stage.getHighPassCutoff(), 20.0f);
    EXPECT_EQ (stage.getLowPassCutoff(), 10000.0f);

    stage.prepare ({ 48000.0, 512, 2 }, 8192);
    stage.updateFilters (0.0f);
    EXPECT_EQ (stage.getHighPassCutoff(), 20.0f) << "0 changes neither cut-off";
    EXPECT_EQ (stage.getLowPassCutoff(), 10000.0f);

    struct Case { float filter, highPass, lowPass; };
    // Equal steps of the control multiply the cut-off by equal factors. The high-pass cases lie on
    // 30 * (8000 / 30)^(f / 100), so 50 gives the square root of 30 * 8000, 489.9. The low-pass
    // cases lie on 10000 * (800 / 10000)^(-f / 100), so -50 gives the square root of 10000 * 800,
    // 2828.4.
    const Case cases[] = {
        { 25.0f, 121.2f, 10000.0f }, { 50.0f, 489.9f, 10000.0f }, { 75.0f, 1979.7f, 10000.0f }, { 100.0f, 8000.0f, 10000.0f },
        { -25.0f, 8000.0f, 5318.3f }, { -50.0f, 8000.0f, 2828.4f }, { -75.0f, 8000.0f, 1504.2f }, { -100.0f, 8000.0f, 800.0f },
    };

    // The order of the cases matters: a positive value moves only the high-pass and a negative one
    // only the low-pass, so the negative cases still expect the 8000 that 100 left behind.
    for (const auto& c : cases)
    {
        stage.updateFilters (c.filter);
        EXPECT_NEAR (stage.getHighPassCutoff(), c.highPass, 0.1f) << c.filter;
        EXPECT_NEAR (stage.getLowPassCutoff(), c.lowPass, 0.1f) << c.filter;
    }
}

TEST (DriveFilterMixStage, RampsLastTwentyMillisecondsWithLeftAndRightEqual)
{
    for (const double rate : { 44100.0, 48000.0 })
    {
        const auto steps = static_cast<int> (std::floor (0.02 * rate)); // 882, 960
        StageRig rig (rate, 64, 0.0f, 0.0f, 100.0f, 2, 256);

        rig.stage.mixSmoothed.setTarget (0.0f); // wet 1, dry 0: the output is the mix itself
        auto output = constantSignal (2, steps + 300, 0.0f);
        rig.run (output, constantSignal (2, steps + 300, 1.0f));

        for (int i = 0; i < output.getNumSamples(); ++i)
            ASSERT_EQ (output.getSample (0, i), output.getSample (1, i)) << rate << " frame " << i;

        // Sample i has taken i + 1 steps of the ramp. At 48000, index 958 is therefore still above
        // 0, index 959 is exactly 0 and index 479 is halfway. With blocks of 256 the ramp also has
        // to carry on across block borders.
        EXPECT_GT (output.getSample (0, steps - 2), 0.0f) << rate;
        EXPECT_EQ (output.getSample (0, steps - 1), 0.0f) << rate;
        EXPECT_NEAR (output.getSample (0, steps / 2 - 1), 0.5f, 1.0e-3f) << rate;
    }
}

TEST (DriveFilterMixStage, FiltersStayStableAndSweepsAllocateNothingAtLowRates)
{
    // At a rate of 8000 the highest representable frequency is 4000, below both the 10000 where
    // the low-pass starts and the 8000 where the high-pass sweep ends.
    for (const double rate : { 8000.0, 11025.0, 22050.0 })
    {
        // Starting at -1 and ramping to 100 takes the control through 0, so both filters come into
        // play in one run.
        StageRig rig (rate, 8192, -1.0f, 100.0f, 100.0f);
        auto output = noiseSignal (2, static_cast<int> (rate), 0.9f, 5);
        const auto shifted = noiseSignal (2, static_cast<int> (rate), 0.9f, 6);

        rig.stage.filterSmoothed.setTarget (100.0f); // the ramp rebuilds coefficients on the audio thread
        // Opened after the signals are made, so that only the work inside run() is counted.
        AllocationScope allocations;
        rig.run (output, shifted);
        EXPECT_EQ (allocations.count(), 0u) << rate;
        EXPECT_TRUE (allFinite (output)) << rate;
        EXPECT_LT (peak (output), 8.0f) << rate;
    }
}

TEST (DriveFilterMixStage, BypassKeepsTheLatency)
{
    StageRig rig (48000.0, 100, 0.0f, 0.0f, 100.0f, 1);
    auto block = noiseSignal (1, 300, 0.5f, 7);
    const auto input = block;
    rig.stage.processBypassed (juce::dsp::AudioBlock<float> (block));

    for (int i = 0; i < 300; ++i)
        ASSERT_EQ (block.getSample (0, i), i < 100 ? 0.0f : input.getSample (0, i - 100)) << i;
}
