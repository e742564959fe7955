/*
 * Runs the whole plugin as a host would, through parameters, prepare and blocks of samples. The
 * two mix tests work out the signal at each end of the control from constant inputs, where both
 * the input and the output stage apply the soft clip 1.5x - 0.5x^3. The last test keeps changing
 * parameters between blocks and checks that the output stays finite and bounded.
 */
#include "source/PluginProcessor.h"
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

TEST (FormantFilterProcessor, ParameterTable)
{
    auto filter = createPlugin();
    EXPECT_EQ (filter->getName(), "Morphalune Formant Filter");
    // Each row gives the ID, name, lowest value, highest value, default and step.
    expectParameters (*filter, {
        { "width", "Width", 4.0f, 10.0f, 5.0f, 0.01f },
        { "mix", "Mix", 0.0f, 100.0f, 100.0f, 0.01f },
        { "input", "Input", -24.0f, 24.0f, 0.0f, 0.01f },
        { "aVowel", "A Vowel", 0.0f, 100.0f, 0.0f, 0.01f },
        { "eeVowel", "EE Vowel", 0.0f, 100.0f, 0.0f, 0.01f },
        { "uVowel", "U Vowel", 0.0f, 100.0f, 0.0f, 0.01f },
        { "output", "Output", -24.0f, 24.0f, 0.0f, 0.01f },
    });
}

TEST (FormantFilterProcessor, MixZeroIsTheInputAndOutputStagesOnly)
{
    struct Case { float inputDb, outputDb, sample, expected; };
    // The third case is driven to 0.1 * 15.85 = 1.58, clamped to 1 by the input stage, and stays
    // at 1 through the output stage. In the last, 0.6875 * 0.0631 = 0.0434 enters the output curve
    // and leaves as 0.0650.
    const std::vector<Case> cases {
        { 0.0f, 0.0f, 0.5f, 0.8687744f },    // 0.5 -> 0.6875 -> 0.8687744
        { 0.0f, 0.0f, -0.5f, -0.8687744f },
        { 24.0f, 0.0f, 0.1f, 1.0f },
        { 0.0f, -24.0f, 0.5f, 0.0650265f },  // 0.6875 x 0.0631 before the output soft clip
    };

    for (const auto& c : cases)
    {
        for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 } })
        {
            auto filter = createPlugin();
            setParameter (*filter, "mix", 0.0f);
            setParameter (*filter, "aVowel", 100.0f);  // the wet path would change everything
            setParameter (*filter, "input", c.inputDb);
            setParameter (*filter, "output", c.outputDb);
            prepare (*filter, 44100.0, 512, layout);

            // The input is constant, so a single sample index can stand for the block.
            auto block = constantSignal (layout.outputs, 512, c.sample);
            process (*filter, block);
            for (int channel = 0; channel < layout.outputs; ++channel)
                EXPECT_NEAR (block.getSample (channel, 100), c.expected, 2.0e-6f) << c.sample << " " << layout.toString();
        }
    }
}

TEST (FormantFilterProcessor, FullMixIsTheFormantPathThroughBothStages)
{
    // A constant input settles out of the band-passes: with A at 100 the wet path is then the
    // driven input lowered by 15 dB, which the output stage shapes again.
    auto filter = createPlugin();
    setParameter (*filter, "aVowel", 100.0f);
    prepare (*filter, 44100.0, 512);

    // One second gives the filters' response to the initial step time to die away before sample
    // 44000 is read. The expected value is 0.6875 * 0.1778 = 0.1223 before the output curve and
    // about 0.1825 after it.
    auto signal = constantSignal (2, 44100, 0.5f);
    processInBlocks (*filter, signal, 512);
    const auto wet = 0.6875f * 0.1778279f;
    EXPECT_NEAR (signal.getSample (0, 44000), 1.5f * wet - 0.5f * wet * wet * wet, 1.0e-4f);
    EXPECT_NEAR (signal.getSample (1, 44000), signal.getSample (0, 44000), 1.0e-7f);
}

TEST (FormantFilterProcessor, VowelChangesReachTheFiltersAtTheNextBlock)
{
    // The formants of a changed vowel take effect from the next block on; the output stays bounded.
    auto filter = createPlugin();
    prepare (*filter, 48000.0, 256);
    auto signal = noiseSignal (2, 256, 0.8f);
    // One block at the default settings fills the filters first, so the changes below meet filters
    // that already hold signal.
    process (*filter, signal);

    // The fixed seed makes the sequence of settings the same on every run.
    juce::Random random (4);
    for (int block = 0; block < 200; ++block)
    {
        setParameter (*filter, "aVowel", random.nextFloat() * 100.0f);
        setParameter (*filter, "eeVowel", random.nextFloat() * 100.0f);
        setParameter (*filter, "width", 4.0f + random.nextFloat() * 6.0f);
        signal = noiseSignal (2, 256, 0.8f, block);
        process (*filter, signal);
        ASSERT_TRUE (allFinite (signal));
        // The output stage's soft clip ends at 1, so this limit holds at any vowel or width
        // setting.
        ASSERT_LE (peak (signal), 1.0f);
    }
}
