/*
 * Checks the bitcrusher through its parameters and its output: the quantiser's steps, the silence
 * under full crush, the exact bypass at no mix and the shared mix ramp. Expected values follow the
 * chain of arctangent drive, compensation, truncation and mix. The order of setParameter() and
 * prepare() decides whether a setting applies at once or glides.
 */
#include "source/PluginProcessor.h"
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    // The defaults are full mix without crush or added volume, so a case only names what it
    // changes.
    struct Settings { float depth = 0.0f, volumeDb = 0.0f, mix = 100.0f; };

    // Set before preparing, so that nothing ramps.
    std::unique_ptr<juce::AudioProcessor> preparedCrusher (Settings settings, Layout layout = {})
    {
        auto crusher = createPlugin();
        setParameter (*crusher, "bitDepthCrush", settings.depth);
        setParameter (*crusher, "bitCrushGain", settings.volumeDb);
        setParameter (*crusher, "bitCrushMix", settings.mix);
        prepare (*crusher, 44100.0, 512, layout);
        return crusher;
    }
}

TEST (BitcrusherProcessor, ParameterTable)
{
    auto crusher = createPlugin();
    EXPECT_EQ (crusher->getName(), "Grittleby Bitcrusher");
    expectParameters (*crusher, {
        { "bitDepthCrush", "Bit Depth", 0.0f, 100.0f, 0.0f, 0.01f },
        { "bitCrushGain", "Volume", 0.0f, 24.0f, 0.0f, 0.01f },
        { "bitCrushMix", "Mix", 0.0f, 100.0f, 100.0f, 0.01f },
    });
    EXPECT_EQ (findParameter (*crusher, "bitCrushMix")->getText (1.0f, 0), "100.00");
}

TEST (BitcrusherProcessor, Quantiser)
{
    struct Case { Settings settings; float x, expected; };
    // At depth 50 a unit has 256 steps. The input 0.3 is driven to 2 x (2/pi) atan 0.3 = 0.3711,
    // compensated by -0.25 dB to 0.3606, and 92 / 256 = 0.359375 is left after truncation.
    const std::vector<Case> cases {
        { { 50.0f }, 0.3f, 0.359375f },         // 92.3 steps of 1/256, truncated to 92
        { { 50.0f }, -0.3f, -0.359375f },
        { { 50.0f }, 0.001f, 0.0f },
        { { 100.0f }, 1.0469f, 0.0f },          // steps of 1: below 1 after drive and compensation
        { { 100.0f }, 1.0470f, 1.0f },
        { { 100.0f }, -1.05f, -1.0f },
        { { 100.0f }, -0.9f, 0.0f },
        { { 100.0f, 24.0f }, 0.066f, 0.0f },    // x 15.85 into the arctangent
        { { 100.0f, 24.0f }, 0.067f, 1.0f },
        { { 0.0f }, 0.01f, 0.012359619f },      // 810 steps of 1/65536
        { { 0.0f }, 1.85e-5f, 1.0f / 65536.0f },
        { { 0.0f }, -1.85e-5f, -1.0f / 65536.0f },  // -1.5 steps: towards zero, not down
        { { 30.0f, 12.0f, 40.0f }, 0.3f, 0.619866f },
    };

    for (const auto& c : cases)
    {
        for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 } })
        {
            auto crusher = preparedCrusher (c.settings, layout);
            auto block = constantSignal (layout.outputs, 64, c.x);
            process (*crusher, block);
            for (int channel = 0; channel < layout.outputs; ++channel)
                EXPECT_NEAR (block.getSample (channel, 63), c.expected, 1.0e-6f)
                    << c.x << " at depth " << c.settings.depth << ", " << layout.toString();
        }
    }
}

TEST (BitcrusherProcessor, FullCrushSilencesEverythingBelowTheThreshold)
{
    auto crusher = preparedCrusher ({ 100.0f });
    // The level lies between 1.0469 and 1.0470, the inputs around which the quantiser cases switch
    // from 0 to 1.
    auto signal = noiseSignal (2, 8192, 1.04695f);
    processInBlocks (*crusher, signal, 512);
    EXPECT_EQ (peak (signal), 0.0f);
}

TEST (BitcrusherProcessor, NoMixPassesTheInputExactly)
{
    auto crusher = preparedCrusher ({ 0.0f, 0.0f, 0.0f });
    // A fixed seed repeats the same settings on every run.
    juce::Random random (7);
    for (int b = 0; b < 16; ++b)
    {
        // Depth and volume change before every block, so their ramps are running while the output
        // must still equal the input bit for bit.
        setParameter (*crusher, "bitDepthCrush", random.nextFloat() * 100.0f);
        setParameter (*crusher, "bitCrushGain", random.nextFloat() * 24.0f);
        const auto input = noiseSignal (2, 512, 1.5f, b);
        auto output = input;
        process (*crusher, output);
        for (int channel = 0; channel < 2; ++channel)
            for (int n = 0; n < 512; ++n)
                ASSERT_EQ (output.getSample (channel, n), input.getSample (channel, n)) << b << " " << n;
    }
}

TEST (BitcrusherProcessor, RampsAreSharedByTheChannelsOfAFrame)
{
    // Prepared at no mix and then turned to full mix, the mix rises from 0 to 100 % over
    // floor (0.02 x 44100) = 882 frames, each frame's value used on both channels, across block
    // boundaries.
    auto crusher = createPlugin();
    // The mix defaults to 100, so it has to be zeroed before preparing for the ramp to start from
    // 0.
    setParameter (*crusher, "bitCrushMix", 0.0f);
    prepare (*crusher, 44100.0, 256);
    setParameter (*crusher, "bitCrushMix", 100.0f);

    const float x = 0.25f;
    auto signal = constantSignal (2, 1200, x);
    processInBlocks (*crusher, signal, 100);

    for (int n = 0; n < signal.getNumSamples(); ++n)
        ASSERT_EQ (signal.getSample (0, n), signal.getSample (1, n)) << n;

    for (const int frame : { 0, 99, 100, 441, 881, 1199 })
    {
        const auto m = juce::jmin (frame + 1, 882) / 882.0;
        // The exponent is -0.25 dB / 20 at full mix, scaled by the mix.
        const auto c = std::pow (10.0, -0.0125 * m);
        // The casts to float repeat the stage's rounding. One quantiser step is about 0.000015,
        // more than the tolerance, so a value truncated to the neighbouring step would fail at
        // full mix.
        const auto driven = (double) (float) (2.0 * (std::atan (x) * 0.63661975f));
        const auto crushed = std::trunc ((double) (float) (driven * c) * 65536.0) / 65536.0;
        EXPECT_NEAR (signal.getSample (0, frame), m * crushed + (1.0 - m) * x, 1.0e-6) << frame;
    }
}
