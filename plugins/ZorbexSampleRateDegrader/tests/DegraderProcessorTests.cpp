/*
 * Tests the degrader through the whole plug-in, so that the parameter, its conversion to a ratio
 * and the cutting into blocks all take part. Each case creates its own plug-in and therefore
 * starts with an empty history.
 */
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

TEST (DegraderProcessor, ParameterTable)
{
    auto degrader = createPlugin();
    EXPECT_EQ (degrader->getName(), "Zorbex Sample Rate Degrader");
    expectParameters (*degrader, { { "degrade", "Degrade", 1.0f, 100.0f, 100.0f, 0.1f } });
    // The argument is the normalised value, so 1.0 means 100. The text has no unit; the editor's
    // label adds the per cent sign itself.
    EXPECT_EQ (findParameter (*degrader, "degrade")->getText (1.0f, 0), "100.0");
}

TEST (DegraderProcessor, FromNinetyNinePerCentTheSignalPassesBitForBit)
{
    struct Case { float percent; bool unchanged; };
    // With a step of 0.1, 98.9 is the last setting below the limit, so 99.0 and 98.9 test both
    // sides of it.
    for (const auto& c : { Case { 100.0f, true }, Case { 99.0f, true }, Case { 98.9f, false }, Case { 1.0f, false } })
        for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 } })
        {
            auto degrader = createPlugin();
            prepare (*degrader, 44100.0, 512, layout);
            setParameter (*degrader, "degrade", c.percent);

            const auto input = noiseSignal (layout.outputs, 4096);
            auto output = input;
            processInBlocks (*degrader, output, 512);

            bool identical = true;
            for (int ch = 0; ch < layout.outputs; ++ch)
                for (int n = 0; n < 4096; ++n)
                    identical = identical && output.getSample (ch, n) == input.getSample (ch, n);
            EXPECT_EQ (identical, c.unchanged) << c.percent << " " << layout.toString();
        }
}

TEST (DegraderProcessor, DCThroughTheHostPath)
{
    // An odd block length makes the number of kept samples vary: at 50 per cent, blocks of 441
    // keep 221 and 220 in turn. A sample lost or doubled between blocks would disturb the
    // constant.
    for (const auto percent : { 37.0f, 50.0f, 75.0f, 98.9f, 1.0f })
    {
        auto degrader = createPlugin();
        prepare (*degrader, 48000.0, 441);
        setParameter (*degrader, "degrade", percent);
        auto signal = constantSignal (2, 20000, 0.5f);
        processInBlocks (*degrader, signal, 441);
        for (int c = 0; c < 2; ++c)
            for (int n = 1000; n < 20000; ++n)
                ASSERT_NEAR (signal.getSample (c, n), 0.5f, 1.0e-6f) << percent << " at " << n;
    }
}

TEST (DegraderProcessor, BeforePreparationTheSignalPasses)
{
    // Without a prepare call the degrader's storage is empty, and its length check leaves a block
    // of any size as it is.
    auto degrader = createPlugin();
    setParameter (*degrader, "degrade", 20.0f);
    const auto input = noiseSignal (2, 256);
    auto output = input;
    process (*degrader, output);
    for (int n = 0; n < 256; ++n)
        ASSERT_EQ (output.getSample (0, n), input.getSample (0, n));
}
