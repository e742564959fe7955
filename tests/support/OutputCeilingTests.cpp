// Plug-ins whose output stage ends in a limit to full scale can never put out more than 1, so a
// peak check of their output shows nothing. What the limit hides is the level that reaches it:
// with the output gain at its lowest the stage stays far from its limit, and the output tells
// whether the mixed signal before it ever left full scale (or the most its design lets reach it).

#include "tests/support/PluginTestSupport.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/SoftClip.h"

using namespace mg::test;

namespace
{
    struct Row
    {
        const char* plugin;
        const char* outputGain; // in dB; the stage is gain, cubic soft clip, limit (nullptr: no such stage)
        const char* why = "";   // without such a stage: what ends the output instead
        float level = 1.0f;     // the most that may reach the stage (at unit gain)
    };

    // Every plug-in has a row, so that one whose output comes to end in a limit cannot go unchecked.
    const std::vector<Row> rows {
        { "Boomvale Bass Enhancer", nullptr, "ends in tanh times the gain, the enhancer's own saturation" },
        { "Bramblewick Stereo Enhancer", nullptr, "no limit at the output" },
        { "Cantorel Auto Pitch", nullptr, "no limit at the output" },
        { "Glimmerly Air Enhancer", nullptr, "ends in the enhancer's own soft clip of the input plus the limited air band, with no gain after it" },
        { "Grimshell Clipper", nullptr, "clipping is the effect; the output gain comes after the clip" },
        { "Grittleby Bitcrusher", nullptr, "no limit at the output" },
        { "Halvenor Chorus", "output" },
        { "Mincemill", "output" },
        { "Morphalune Formant Filter", "output", "", 2.0f }, // the input plus the formant band, each within full scale
        { "Plumerin EQ", nullptr, "no limit at the output" },
        { "Plumpkin Saturation", nullptr, "no limit at the output: the saturation comes before the mix and the output gain" },
        { "Slowmire Delay", nullptr, "no limit at the output" },
        { "Thumpwell Sidechain Effect", "output" },
        { "Trillbug Pitch Shifter", nullptr, "no limit at the output" },
        { "Wandrel Pitch Vibrato Effect", nullptr, "no limit at the output" },
        { "Zorbex Sample Rate Degrader", nullptr, "no limit at the output" },
    };
}

TEST (FrameCeiling, LevelBeforeTheOutputLimitStaysWithinFullScale)
{
    auto plugin = createPlugin();
    const auto row = std::find_if (rows.begin(), rows.end(), [&] (const Row& r) { return plugin->getName() == r.plugin; });
    ASSERT_NE (row, rows.end()) << plugin->getName() << " has no row: name its output gain, or say what ends its output";
    if (row->outputGain == nullptr)
        GTEST_SKIP() << row->why;

    auto* output = findParameter (*plugin, row->outputGain);
    ASSERT_NE (output, nullptr);
    const auto lowest = output->getNormalisableRange().start;
    // The most that may reach the stage, through it at the lowest gain: the most the output may reach.
    const auto ceiling = mg::cubicSoftClip (row->level * mg::gainFromDecibels (lowest));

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
