// Hosts stop processing a track whose input has gone silent once the reported tail has passed, and
// render that much after the last note: what comes out after the tail must be inaudible. Fed a
// loud, dense signal and then silence, every plug-in's output falls under -90 dBFS within the tail
// it reports, at its defaults and at the settings that ring the longest, at 8, 44.1 and 384 kHz,
// and the tail it reports is finite there and not far longer than what it needs (a fixed huge
// figure fails).
// One row per plug-in names its longest-ringing settings.

#include "tests/support/PluginTestSupport.h"
#include "frame/dsp/Decibels.h"

using namespace mg::test;

namespace
{
    struct Setting
    {
        const char* id;
        float value;     // plain value
    };

    struct Row
    {
        const char* plugin;
        std::vector<Setting> longest;    // the settings with the longest tail (the rest at defaults)
    };

    const std::vector<Row> rows {
        { "Boomvale Bass Enhancer", { { "intensity", 100.0f }, { "freq", 30.0f } } },
        { "Bramblewick Stereo Enhancer", { { "wideness", 300.0f }, { "lowBypass", 10.0f } } },
        { "Cantorel Auto Pitch", { { "smooth", 100.0f } } },
        { "Glimmerly Air Enhancer", { { "air", 100.0f }, { "freq", 6000.0f }, { "gain", 24.0f } } },
        { "Grimshell Clipper", { { "oversampling", 4.0f }, { "gain", 24.0f } } },
        { "Grittleby Bitcrusher", { { "bitCrushGain", 24.0f } } },
        { "Halvenor Chorus", { { "feedback", 90.0f }, { "delay", 50.0f }, { "depth", 100.0f }, { "output", 24.0f } } },
        { "Mincemill", { { "output", 24.0f } } },
        { "Morphalune Formant Filter", { { "eeVowel", 100.0f }, { "width", 10.0f }, { "output", 24.0f } } },
        { "Plumerin EQ", { { "sub", 5.0f }, { "40_Hz", 5.0f } } },
        { "Plumpkin Saturation", { { "input", 30.0f } } },
        // Its longest finite tails (a bar at -0.1 dB: 43 minutes) cannot run here; the shortest
        // note at -0.5 dB takes over two hundred passes to fade, in five seconds.
        { "Slowmire Delay", { { "time", 0.0f }, { "feedback", -0.5f }, { "pingPong", 1.0f } } },
        { "Thumpwell Sidechain Effect", { { "output", 12.0f } } },
        { "Trillbug Pitch Shifter", { { "pitch", -24.0f }, { "formant", -24.0f }, { "filter", -100.0f } } },
        { "Wandrel Pitch Vibrato Effect", { { "vibrato", 50.0f }, { "sync", 0.0f }, { "speed", 0.0f } } },
        { "Zorbex Sample Rate Degrader", { { "degrade", 1.0f } } },
    };

    constexpr int blockSize = 512;
    constexpr double loudSeconds = 0.5;
    const float floorGain = mg::gainFromDecibels (-90.0f);

    struct Measured
    {
        double reported = 0.0;  // the tail the plug-in reports, in seconds
        double lastLoud = 0.0;  // the seconds after the input stops of the last sample above the floor
    };

    /** Runs the loud signal and then silence for the reported tail and more through an instance
        with the row's settings (or its defaults). */
    Measured measureTail (const Row& row, bool atLongest, double sampleRate)
    {
        auto plugin = createPlugin();
        if (atLongest)
            for (const auto& setting : row.longest)
            {
                EXPECT_NE (findParameter (*plugin, setting.id), nullptr) << setting.id;
                setParameter (*plugin, setting.id, setting.value);
            }

        prepare (*plugin, sampleRate, blockSize);
        FixedPlayHead playing;
        plugin->setPlayHead (&playing);

        // Dense and loud: noise and a low tone, together up to full scale.
        const auto loudSamples = (int) (loudSeconds * sampleRate);
        auto signal = noiseSignal (2, loudSamples, 0.5f, 28);
        const auto tone = sineSignal (2, loudSamples, 40.0, sampleRate, 0.5f);
        for (int channel = 0; channel < 2; ++channel)
            signal.addFrom (channel, 0, tone, channel, 0, loudSamples);
        processInBlocks (*plugin, signal, blockSize);

        Measured measured;
        measured.reported = plugin->getTailLengthSeconds();
        if (! std::isfinite (measured.reported))
            return measured;

        // Long enough to see the output ring past the tail, short enough that a far too long
        // tail fails without a long run.
        const auto silentSeconds = juce::jmin (1.25 * measured.reported + 0.25, 30.0);
        const auto silentSamples = (int) (silentSeconds * sampleRate);
        juce::AudioBuffer<float> block (2, blockSize);
        for (int start = 0; start < silentSamples; start += blockSize)
        {
            block.clear();
            process (*plugin, block);
            for (int channel = 0; channel < 2; ++channel)
                for (int n = 0; n < blockSize; ++n)
                    if (std::abs (block.getSample (channel, n)) > floorGain)
                        measured.lastLoud = juce::jmax (measured.lastLoud, (start + n + 1) / sampleRate);
        }

        plugin->setPlayHead (nullptr);
        return measured;
    }
}

TEST (FrameTail, OutputFallsUnderTheFloorWithinTheReportedTail)
{
    const auto name = createPlugin()->getName();
    const auto row = std::find_if (rows.begin(), rows.end(), [&] (const Row& r) { return name == r.plugin; });
    ASSERT_NE (row, rows.end()) << name << " has no row: name its longest-ringing settings";

    for (const auto sampleRate : { 8000.0, 44100.0, 384000.0 })
        for (const auto atLongest : { false, true })
        {
            SCOPED_TRACE ((atLongest ? "longest-tail settings at " : "defaults at ") + juce::String (sampleRate) + " Hz");
            const auto measured = measureTail (*row, atLongest, sampleRate);

            ASSERT_TRUE (std::isfinite (measured.reported)) << "a loop that decays has a finite tail";
            EXPECT_LE (measured.lastLoud, measured.reported) << "still above -90 dBFS after the reported tail";
            // Headroom for a loop's worst build-up and for a short fixed figure, no more.
            EXPECT_LE (measured.reported, 2.0 * measured.lastLoud + 0.1) << "the tail is far longer than the output rings";
        }
}
