/*
 * Checks the plugin around the engine: the parameters and their texts, the path from parameters to
 * engine settings, and the routing of audio to the outputs. The audio test compares the plugin
 * sample for sample with a bare engine set up the same way, so it needs no knowledge of how the
 * correction works. The state tests move a saved state from one instance to another and read the
 * engine's flags back.
 */
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;
using namespace CantorelAutoPitchParameters;

namespace
{
std::unique_ptr<CantorelAutoPitchAudioProcessor> preparedAutoPitch (double sampleRate = 44100.0, Layout layout = {})
{
    auto plugin = createProcessor<CantorelAutoPitchAudioProcessor>();
    prepare (*plugin, sampleRate, 512, layout);
    return plugin;
}

// A voice on the left, something else entirely on the right.
juce::AudioBuffer<float> voiceAndNoise (int numSamples)
{
    // The sine fills both channels first, then the noise replaces the right one. Anything of the
    // noise that reached an output would show in the comparisons.
    auto signal = sineSignal (2, numSamples, 430.0, 44100.0);
    const auto noise = noiseSignal (1, numSamples, 0.3f, 9);
    signal.copyFrom (1, 0, noise, 0, 0, numSamples);
    return signal;
}
} // namespace

TEST (AutoPitchProcessor, DeclaresItsParameters)
{
    auto plugin = createPlugin();
    EXPECT_EQ (plugin->getName(), "Cantorel Auto Pitch");

    std::vector<ExpectedParameter> expected {
        { "key", "Key", 0, 11, 0, 1 },
        { "scale", "Scale", 0, 17, 0, 1 },
        { "smooth", "Smooth", 0, 100, 20, 0.01f },
        { "LR", "L/R", 0, 1, 0 },
    };

    // The twelve notes follow the four fixed parameters in pitch order, so index 4 is C, 5 is C#
    // and 15 is B.
    for (size_t p = 0; p < noteIDs.size(); ++p)
        expected.push_back ({ noteIDs[p], noteNames[p], 0, 1, 1 });

    expectParameters (*plugin, expected);
    EXPECT_EQ (expected[5].id, "noteCS");
    EXPECT_EQ (expected[15].name, "Note B");
}

TEST (AutoPitchProcessor, KeyAndScaleTalkInNames)
{
    auto plugin = createPlugin();

    struct Shown { const char* id; float value; const char* text; };
    for (const auto& c : { Shown { "key", 0, "C" }, Shown { "key", 1, "C#" }, Shown { "key", 11, "B" },
                           Shown { "scale", 0, "Major" }, Shown { "scale", 10, "Dorian" }, Shown { "scale", 17, "Dim H-W" },
                           Shown { "smooth", 0, "0" }, Shown { "smooth", 20, "20.00" } })
    {
        auto* parameter = findParameter (*plugin, c.id);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->getText (parameter->convertTo0to1 (c.value), 1024), c.text) << c.id << " " << c.value;
    }

    struct Typed { const char* id; const char* text; float value; };
    // Names match exactly, including case: "dorian" and "H" are not in the lists, give index -1
    // and are limited to 0, which is Major or C.
    for (const auto& c : { Typed { "scale", "Dorian", 10 }, Typed { "scale", "dorian", 0 }, Typed { "scale", "Dim W-H", 16 },
                           Typed { "key", "G#", 8 }, Typed { "key", "H", 0 }, Typed { "smooth", "45", 45 } })
    {
        auto* parameter = findParameter (*plugin, c.id);
        ASSERT_NE (parameter, nullptr);
        // getValueForText() answers in the normalised 0 to 1 range, so the result is converted
        // back before it is compared.
        EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (parameter->getValueForText (c.text)), c.value) << c.id << " <- " << c.text;
    }
}

TEST (AutoPitchProcessor, SmoothSetsTheRatioRampLength)
{
    auto plugin = preparedAutoPitch();
    // The default of 20 % of 0.2 s is 0.04 s, or 1764 samples at 44.1 kHz.
    EXPECT_EQ (plugin->getEngine().getRampLength(), 1764);

    // The seconds are formed in single precision: 45 % of 0.2 s is a hair under 0.09 s.
    for (const auto& [smooth, samples] : { std::pair { 45.0f, 3968 }, std::pair { 100.0f, 8820 }, std::pair { 0.0f, 0 } })
    {
        setParameter (*plugin, smoothID, smooth);
        // Exactly 0.09 s would be 3969 samples; being a hair under, the product is cut to 3968.
        EXPECT_EQ (plugin->getEngine().getRampLength(), samples) << smooth << " %";
    }

    setParameter (*plugin, smoothID, 20.0f);
    // Preparing again at another rate must recompute the length from the same percentage: 0.04 s
    // at 48 kHz is 1920 samples.
    prepare (*plugin, 48000.0, 512);
    EXPECT_EQ (plugin->getEngine().getRampLength(), 1920);
}

TEST (AutoPitchProcessor, CorrectsTheFirstChannelIntoEveryOutput)
{
    constexpr int numSamples = 22050;

    for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 } })
    {
        SCOPED_TRACE (layout.toString());
        auto plugin = preparedAutoPitch (44100.0, layout);
        auto signal = voiceAndNoise (numSamples);
        // Keeps the existing samples, so the mono layout simply loses the noise channel and the
        // voice stays the same.
        signal.setSize (layout.outputs, numSamples, true);

        // The same voice through an engine of its own.
        PitchCorrectionEngine engine;
        // Rate, smoothing and block size must match the plugin's run, because the comparison below
        // is exact. 20 is the default of the smooth parameter.
        engine.prepare (44100.0);
        engine.setSmoothing (20.0f);
        juce::AudioBuffer<float> reference (1, numSamples);
        reference.copyFrom (0, 0, signal, 0, 0, numSamples);
        for (int start = 0; start < numSamples; start += 512)
        {
            // The block refers to the memory of reference, so the engine writes its result there.
            // The last one is short: 22050 leaves 34 samples after 43 full blocks.
            juce::AudioBuffer<float> block (reference.getArrayOfWritePointers(), 1, start, juce::jmin (512, numSamples - start));
            engine.process (block);
        }

        processInBlocks (*plugin, signal, 512);

        for (int channel = 0; channel < layout.outputs; ++channel)
            for (int n = 0; n < numSamples; ++n)
                ASSERT_EQ (signal.getSample (channel, n), reference.getSample (0, n)) << "channel " << channel << ", sample " << n;

        // Without a detected pitch the engine would pass its input through, and the comparison
        // would say nothing about correction.
        EXPECT_NE (plugin->getEngine().getCurrentPitch(), -1.0f);
    }
}

TEST (AutoPitchProcessor, TheLRSwitchChangesNothingInTheOutput)
{
    // One run leaves the switch off, the other flips it before every block, while the ratio glides.
    std::vector<juce::AudioBuffer<float>> outputs;

    for (const bool flipping : { false, true })
    {
        auto plugin = preparedAutoPitch();
        // The longest ramp, 8820 samples, exceeds the 8192 samples of the run, so a glide cannot
        // finish before the end. A switch that disturbed the ratio would therefore leave a trace.
        setParameter (*plugin, smoothID, 100.0f);
        auto signal = voiceAndNoise (8192);

        for (int start = 0; start < 8192; start += 512)
        {
            // On for blocks 0, 2, 4 and so on, off for the others, so the value changes before
            // each block.
            if (flipping)
                setParameter (*plugin, lrID, (start / 512) % 2 == 0 ? 1.0f : 0.0f);

            juce::AudioBuffer<float> block (signal.getArrayOfWritePointers(), 2, start, 512);
            process (*plugin, block);
        }

        outputs.push_back (signal);
    }

    for (int n = 0; n < 8192; ++n)
        ASSERT_EQ (outputs[0].getSample (0, n), outputs[1].getSample (0, n)) << "sample " << n;
}

TEST (AutoPitchProcessor, NoteSwitchesReachTheEngineAlsoFromARestoredState)
{
    auto source = preparedAutoPitch();
    for (const auto* id : { "noteC", "noteDS", "noteAS" })
        setParameter (*source, id, 0.0f);

    juce::MemoryBlock state;
    source->getStateInformation (state);

    auto restored = preparedAutoPitch();
    restored->setStateInformation (state.getData(), (int) state.getSize());

    // No audio has been processed since the restore, so the flags must have reached the engine
    // through setStateInformation() itself.
    for (int p = 0; p < 12; ++p)
    {
        const bool expected = p != 0 && p != 3 && p != 10;
        EXPECT_EQ (restored->getEngine().isNoteEnabled (p), expected) << noteIDs[(size_t) p];
        EXPECT_EQ (parameterValue (*restored, noteIDs[(size_t) p]) > 0.5f, expected) << noteIDs[(size_t) p];
    }
}
