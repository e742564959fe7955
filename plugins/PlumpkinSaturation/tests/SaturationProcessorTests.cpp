/*
 * Checks the saturator through the whole plug-in: its parameters, its static curve, and how value
 * changes ramp. The curve tests use settledSaturation(), which plays silence until the ramps are
 * over, and then saturate(), which feeds a constant and reads back one output sample. The ramp
 * tests choose their own order of preparing and setting, since preparing makes the latest values
 * count at once while a later change is approached over 20 ms.
 */
#include "source/PluginProcessor.h"
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    struct Settings { float driveDb = 0.0f, mix = 1.0f, outputDb = 0.0f; };

    // Prepared, set, and run until every ramp has ended.
    std::unique_ptr<juce::AudioProcessor> settledSaturation (Settings settings, Layout layout = {})
    {
        auto saturation = createPlugin();
        prepare (*saturation, 44100.0, 512, layout);
        setParameter (*saturation, "input", settings.driveDb);
        setParameter (*saturation, "compMix", settings.mix);
        setParameter (*saturation, "output", settings.outputDb);

        // 2048 frames outlast the ramp of floor (0.02 x 44100) = 882. Silence is enough because
        // the ramps advance with the frames, whatever the signal.
        auto silence = constantSignal (layout.outputs, 2048, 0.0f);
        processInBlocks (*saturation, silence, 512);
        return saturation;
    }

    // Reads the last of 16 equal samples on the first channel. With the ramps over, the output
    // depends on the current sample alone, so this is the curve's value at x.
    float saturate (juce::AudioProcessor& saturation, float x, int channels = 2)
    {
        auto block = constantSignal (channels, 16, x);
        process (saturation, block);
        return block.getSample (0, 15);
    }
}

TEST (SaturationProcessor, ParameterTable)
{
    auto saturation = createPlugin();
    EXPECT_EQ (saturation->getName(), "Plumpkin Saturation");
    expectParameters (*saturation, {
        { "input", "Input", 0.0f, 30.0f, 0.0f, 0.01f },
        { "compMix", "Mix", 0.0f, 1.0f, 1.0f, 0.01f },
        { "output", "Output", -36.0f, 0.0f, 0.0f, 0.01f },
    });
    EXPECT_EQ (findParameter (*saturation, "input")->getText (0.0f, 0), "0.00");
    EXPECT_EQ (findParameter (*saturation, "compMix")->getText (1.0f, 0), "1.00");
}

TEST (SaturationProcessor, Curve)
{
    struct Case { Settings settings; float x, expected; };
    const std::vector<Case> cases {
        { {}, 0.5f, 0.63563f },
        { {}, -0.5f, -0.78790f },           // the fold bends the negative half further
        { {}, -1.0f, -1.09362f },           // sin (-pi) is 0: tanh (sinh (-1)) alone
        { {}, 1.0e-4f, 1.4e-4f },           // small signals: 1.4 x
        { {}, 10.0f, 1.29124f },            // towards 2.8 (1 - 1 / 1.8558)
        { {}, 0.0f, 0.0f },
        { { 0.0f, 0.0f, 0.0f }, 0.3f, 0.84f },           // dry only, raised by 2.8
        { { 0.0f, 0.0f, -36.0f }, 0.5f, 0.0221885f },    // 2.8 x 0.5 x 0.0158489
        { { 30.0f, 1.0f, 0.0f }, 0.5f, 2.79978f },
        { { 12.0f, 0.5f, -6.0f }, -0.5f, -0.974043f },
    };

    for (const auto& c : cases)
    {
        for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 } })
        {
            auto saturation = settledSaturation (c.settings, layout);
            // The fixed part of the tolerance serves results near 0, where a relative one would
            // vanish; at 2.79978 the two parts add up to about 4.8e-5.
            EXPECT_NEAR (saturate (*saturation, c.x, layout.outputs), c.expected, 2.0e-5f + 1.0e-5f * std::abs (c.expected))
                << c.x << " at " << c.settings.driveDb << " dB, mix " << c.settings.mix << ", " << layout.toString();
        }
    }
}

TEST (SaturationProcessor, OutputGainScalesTheWholeResult)
{
    // A mix of 0.7 lets both the dry and the wet path contribute, so the ratio is 10^(-36/20) =
    // 0.0158489 only if the gain acts on their sum.
    for (const float x : { 0.5f, -0.7f, 0.05f })
    {
        auto loud = settledSaturation ({ 6.0f, 0.7f, 0.0f });
        auto quiet = settledSaturation ({ 6.0f, 0.7f, -36.0f });
        EXPECT_NEAR (saturate (*quiet, x) / saturate (*loud, x), 0.0158489f, 1.0e-6f) << x;
    }
}

TEST (SaturationProcessor, RampsAreSharedByTheChannelsOfAFrame)
{
    // Prepared at no mix and then turned to full mix, the mix rises from 0 to 1 over
    // floor (0.02 x 44100) = 882 frames, each frame's value used on both channels, across block
    // boundaries.
    auto saturation = createPlugin();
    setParameter (*saturation, "compMix", 0.0f);
    prepare (*saturation, 44100.0, 256);
    setParameter (*saturation, "compMix", 1.0f);

    const float x = 0.1f;
    // The fully wet output for 0.1 without the make-up factor, which the expected value below
    // applies to the whole mix.
    const float wet = 0.1394194f / 2.8f;
    auto signal = constantSignal (2, 1200, x);
    processInBlocks (*saturation, signal, 100);

    for (int n = 0; n < signal.getNumSamples(); ++n)
        ASSERT_EQ (signal.getSample (0, n), signal.getSample (1, n)) << n;

    for (const int frame : { 0, 99, 100, 441, 880, 881, 1199 })
    {
        // The step comes before the sample, so frame 0 already has m = 1/882 and frame 881 is the
        // first at full mix. At frame 441, m = 442/882 = 0.5011 gives 2.8 x 0.07484 = 0.20955.
        const auto m = (float) juce::jmin (frame + 1, 882) / 882.0f;
        EXPECT_NEAR (signal.getSample (0, frame), 2.8f * (m * wet + (1.0f - m) * x), 2.0e-6f) << frame;
    }
}

TEST (SaturationProcessor, PreparingStartsFromTheLatestValues)
{
    // A value that arrived before the first preparation (a restored project) applies from the first
    // sample; preparing again ends a running ramp at its target.
    auto restored = createPlugin();
    setParameter (*restored, "input", 12.0f);
    prepare (*restored, 48000.0, 512);
    const auto expected = saturate (*settledSaturation ({ 12.0f, 1.0f, 0.0f }), 0.4f);
    EXPECT_NEAR (saturate (*restored, 0.4f), expected, 1.0e-6f);

    setParameter (*restored, "input", 30.0f);
    // These are 100 of the 960 ramp frames at 48 kHz, so the drive has covered about a tenth of
    // the way from 12 to 30 dB.
    auto part = constantSignal (2, 100, 0.4f);
    process (*restored, part);
    EXPECT_LT (part.getSample (0, 99), saturate (*settledSaturation ({ 30.0f, 1.0f, 0.0f }), 0.4f) - 0.01f);

    prepare (*restored, 48000.0, 512);
    EXPECT_NEAR (saturate (*restored, 0.4f), saturate (*settledSaturation ({ 30.0f, 1.0f, 0.0f }), 0.4f), 1.0e-6f);
}
