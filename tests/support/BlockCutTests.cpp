// A host cuts its blocks where it likes: at its own buffer size, at every automation point, shorter
// at a loop's end. The output must not depend on where the cuts fall. The same signal with the same
// automation at the same samples, played in blocks of 512 and in blocks of random length (both cut at
// every automation point, as a host does), must come out the same to the bit, while the parameters
// glide across block ends. One row per plug-in says whether its output can hold to that.

#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    struct Row
    {
        const char* plugin;
        std::vector<juce::String> cutDependent {};  // parameters whose changes take effect where the blocks let them
        const char* why = "";
    };

    const std::vector<Row> rows {
        { "Boomvale Bass Enhancer" },
        { "Bramblewick Stereo Enhancer" },
        { "Cantorel Auto Pitch" },
        { "Glimmerly Air Enhancer" },
        { "Grimshell Clipper" },
        { "Grittleby Bitcrusher" },
        { "Halvenor Chorus" },
        { "Mincemill" },
        { "Morphalune Formant Filter" },
        { "Plumerin EQ" },
        { "Plumpkin Saturation" },
        { "Slowmire Delay" },
        { "Thumpwell Sidechain Effect" },
        { "Trillbug Pitch Shifter", { "pitch" },
          "Rubber Band's stretcher takes a new pitch at its next analysis step, and how far its analysis has got "
          "depends on the pieces it was fed: the host's blocks, split where it asks for input" },
        { "Wandrel Pitch Vibrato Effect" },
        { "Zorbex Sample Rate Degrader" },
    };

    constexpr double sampleRate = 44100.0;
    constexpr int maximumBlockSize = 2048;
    constexpr int hostBlockSize = 512;
    constexpr double bpm = 120.0;

    /** The parameters jump to new values (normalised) at a sample: the continuous ones start a glide
        of 20 ms there, the switches and lists switch. The points come at random gaps, some shorter
        than a glide. */
    struct Automation
    {
        int sample;
        std::vector<float> values;  // one per parameter, in the host's order
    };

    std::vector<Automation> automationFor (int numParameters, int numSamples)
    {
        juce::Random random (28);
        std::vector<Automation> points;
        for (int sample = 1201; sample < numSamples - 2000; sample += 300 + random.nextInt (2500))
        {
            Automation point { sample, {} };
            for (int k = 0; k < numParameters; ++k)
                point.values.push_back (random.nextFloat());
            points.push_back (std::move (point));
        }
        return points;
    }

    /** Plays the signal through a new instance, prepared for the largest block, with the transport
        running from 0 and every parameter but those `held` automated. `nextLength (start)`
        says how long the host would make the block that starts there; the block also ends at the next
        automation point. */
    juce::AudioBuffer<float> play (juce::AudioBuffer<float> signal, const std::vector<juce::String>& held,
                                   const std::function<int (int)>& nextLength)
    {
        auto plugin = createPlugin();
        prepare (*plugin, sampleRate, maximumBlockSize);
        FixedPlayHead playing;
        playing.bpm = bpm;
        plugin->setPlayHead (&playing);

        const auto& parameters = plugin->getParameters();
        std::vector<size_t> automated;
        for (size_t k = 0; k < (size_t) parameters.size(); ++k)
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameters[(int) k]))
                if (std::find (held.begin(), held.end(), ranged->getParameterID()) == held.end())
                    automated.push_back (k);

        const auto automation = automationFor (parameters.size(), signal.getNumSamples());
        auto point = automation.begin();

        for (int start = 0; start < signal.getNumSamples();)
        {
            if (point != automation.end() && point->sample == start)
            {
                for (const auto k : automated)
                    parameters[(int) k]->setValueNotifyingHost (point->values[k]);
                ++point;
            }

            auto end = juce::jmin (start + nextLength (start), signal.getNumSamples());
            if (point != automation.end())
                end = juce::jmin (end, point->sample);

            playing.timeInSamples = start;
            playing.ppq = start / (sampleRate * 60.0 / bpm);
            juce::AudioBuffer<float> block (signal.getArrayOfWritePointers(), signal.getNumChannels(), start, end - start);
            process (*plugin, block);
            start = end;
        }

        plugin->setPlayHead (nullptr);
        return signal;
    }

    /** A voice-like tone (a 147 Hz pulse with its harmonics) over soft noise. */
    juce::AudioBuffer<float> material (int numSamples)
    {
        auto signal = noiseSignal (2, numSamples, 0.05f, 29);
        for (int n = 0; n < numSamples; ++n)
        {
            const auto phase = std::fmod (147.0 * n / sampleRate, 1.0);
            const auto pulse = static_cast<float> (0.4 * std::exp (-12.0 * phase) - 0.033);
            for (int c = 0; c < signal.getNumChannels(); ++c)
                signal.addSample (c, n, pulse);
        }
        return signal;
    }
}

TEST (FrameBlockCuts, OutputDoesNotDependOnWhereTheHostCutsBlocks)
{
    const auto name = createPlugin()->getName();
    const auto row = std::find_if (rows.begin(), rows.end(), [&] (const Row& r) { return name == r.plugin; });
    ASSERT_NE (row, rows.end()) << name << " has no row: say whether its output depends on where blocks are cut";

    const auto latency = createPlugin()->getLatencySamples();
    const auto input = material (latency + (int) (0.6 * sampleRate));

    const auto inEvenBlocks = [&] (const std::vector<juce::String>& held)
    {
        return play (input, held, [] (int start) { return hostBlockSize - start % hostBlockSize; });
    };
    const auto inRandomBlocks = [&] (const std::vector<juce::String>& held)
    {
        juce::Random random (30);
        return play (input, held, [&] (int) { return random.nextInt (4) == 0 ? 1 + random.nextInt (16) : 1 + random.nextInt (maximumBlockSize); });
    };

    {
        const auto even = inEvenBlocks (row->cutDependent);
        const auto cut = inRandomBlocks (row->cutDependent);
        ASSERT_TRUE (allFinite (even));
        ASSERT_GT (rms (even, 0, latency), 0.01f);

        int firstDifference = -1;
        float largestDifference = 0.0f;
        for (int c = 0; c < 2; ++c)
        {
            for (int n = 0; n < even.getNumSamples(); ++n)
            {
                const auto difference = std::abs (cut.getSample (c, n) - even.getSample (c, n));
                if (! (difference == 0.0f) && (firstDifference < 0 || n < firstDifference))
                    firstDifference = n;
                largestDifference = juce::jmax (largestDifference, difference);
            }
        }

        EXPECT_EQ (firstDifference, -1) << "the outputs part from this frame on, by up to "
                                        << juce::Decibels::gainToDecibels (largestDifference) << " dBFS";
    }

    if (! row->cutDependent.empty())
    {
        // Those parameters too: the same sound, if not the same samples.
        SCOPED_TRACE (row->why);
        const auto even = inEvenBlocks ({});
        const auto cut = inRandomBlocks ({});
        ASSERT_TRUE (allFinite (cut));
        for (int c = 0; c < 2; ++c)
            EXPECT_NEAR (juce::Decibels::gainToDecibels (rms (cut, c, latency)), juce::Decibels::gainToDecibels (rms (even, c, latency)), 0.5f) << c;
    }
}
