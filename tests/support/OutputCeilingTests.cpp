// Plug-ins whose output stage ends in a limit to full scale can never put out more than 1, so a
// peak check of their output shows nothing. What the limit hides is the level that reaches it:
// with the output gain at its lowest the stage stays far from its limit, and the output tells
// whether the mixed signal before it ever left full scale.

#include "tests/support/PluginTestSupport.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/SoftClip.h"

using namespace mg::test;

namespace
{
    struct Row
    {
        const char* plugin;
        const char* outputGain; // in dB; the stage is gain, cubic soft clip, limit
    };

    const std::vector<Row> rows {
        { "Halvenor Chorus", "output" },
        { "Mincemill", "output" },
        { "Thumpwell Sidechain Effect", "output" },
    };
}

TEST (FrameCeiling, LevelBeforeTheOutputLimitStaysWithinFullScale)
{
    auto plugin = createPlugin();
    const auto row = std::find_if (rows.begin(), rows.end(), [&] (const Row& r) { return plugin->getName() == r.plugin; });
    if (row == rows.end())
        GTEST_SKIP() << "no output limit that hides the level";

    auto* output = findParameter (*plugin, row->outputGain);
    ASSERT_NE (output, nullptr);
    const auto lowest = output->getNormalisableRange().start;
    // A full-scale sample through the stage at the lowest gain: the most the output may reach.
    const auto ceiling = mg::cubicSoftClip (mg::gainFromDecibels (lowest));

    setParameter (*plugin, row->outputGain, lowest);
    prepare (*plugin, 44100.0, 256);
    FixedPlayHead playing;
    plugin->setPlayHead (&playing);

    // Every other parameter moves at random every block, over a full-scale signal.
    juce::Random random (3);
    float loudest = 0.0f;
    for (int block = 0; block < 200; ++block)
    {
        for (auto* parameter : plugin->getParameters())
            if (parameter != output)
                parameter->setValueNotifyingHost (random.nextFloat());

        auto signal = noiseSignal (2, 256, 1.0f, block);
        process (*plugin, signal);
        loudest = juce::jmax (loudest, peak (signal));
    }
    plugin->setPlayHead (nullptr);

    EXPECT_LE (loudest, ceiling * (1.0f + 1.0e-5f));
    EXPECT_GT (loudest, 0.5f * ceiling); // the signal does reach the stage
}
