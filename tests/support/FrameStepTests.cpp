// Smoothed values advance once per sample frame and every channel of a frame uses the same value.
// Checked from outside: while ramps run across block boundaries, a stereo instance fed the same
// signal on both channels must give two equal channels, equal to a mono instance fed that signal.
// One row per plug-in says what its channels allow.

#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    enum class Channels
    {
        alike,         // every channel is processed as the first
        leftLikeMono,  // the left channel is processed as a mono signal, the right one differently
        crossed,       // the channels are mixed into each other: no channel stands alone
    };

    struct Row
    {
        const char* plugin;
        Channels channels;
        const char* why = "";
    };

    const std::vector<Row> rows {
        { "Boomvale Bass Enhancer", Channels::alike },
        { "Bramblewick Stereo Enhancer", Channels::crossed, "both outputs come from the mid signal and the sides, panned" },
        { "Cantorel Auto Pitch", Channels::alike },
        { "Glimmerly Air Enhancer", Channels::leftLikeMono, "the right channel's air band is a band-pass, the left's a high-pass" },
        { "Grimshell Clipper", Channels::alike },
        { "Grittleby Bitcrusher", Channels::alike },
        { "Halvenor Chorus", Channels::alike },
        { "Mincemill", Channels::alike },
        { "Morphalune Formant Filter", Channels::alike },
        { "Plumerin EQ", Channels::alike },
        { "Plumpkin Saturation", Channels::alike },
        { "Slowmire Delay", Channels::alike }, // ping-pong, which crosses the channels, stays off
        { "Thumpwell Sidechain Effect", Channels::alike },
        { "Trillbug Pitch Shifter", Channels::alike },
        { "Wandrel Pitch Vibrato Effect", Channels::alike },
        { "Zorbex Sample Rate Degrader", Channels::alike },
    };

    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 100;      // a 20 ms ramp (882 frames) spans nine blocks
    constexpr int blocksPerMove = 6;    // the next move comes while the last ramp still runs

    /** Runs the signal through a new instance with one channel per signal channel, in blocks, while
        the host plays. Every few blocks all continuous parameters jump to new values (the same
        values for every instance); switches and lists keep their defaults. */
    void runWithRamps (juce::AudioBuffer<float>& signal)
    {
        auto plugin = createPlugin();
        const auto channels = signal.getNumChannels();
        prepare (*plugin, sampleRate, 512, { channels, channels });
        FixedPlayHead playing;
        plugin->setPlayHead (&playing);

        juce::Random random (21);
        for (int start = 0, block = 0; start < signal.getNumSamples(); start += blockSize, ++block)
        {
            if (block % blocksPerMove == 1)
                for (auto* parameter : plugin->getParameters())
                    if (dynamic_cast<juce::AudioParameterFloat*> (parameter) != nullptr)
                        parameter->setValueNotifyingHost (random.nextFloat());

            const auto length = juce::jmin (blockSize, signal.getNumSamples() - start);
            juce::AudioBuffer<float> view (signal.getArrayOfWritePointers(), channels, start, length);
            process (*plugin, view);
        }
        plugin->setPlayHead (nullptr);
    }

    /** The first frame at which two channels differ, or -1. */
    int firstDifference (const juce::AudioBuffer<float>& a, int channelA, const juce::AudioBuffer<float>& b, int channelB)
    {
        for (int n = 0; n < a.getNumSamples(); ++n)
            if (a.getSample (channelA, n) != b.getSample (channelB, n))
                return n;
        return -1;
    }
}

TEST (FrameSmoothing, RampsGiveEveryChannelOfAFrameTheSameValue)
{
    const auto name = createPlugin()->getName();
    const auto row = std::find_if (rows.begin(), rows.end(), [&] (const Row& r) { return name == r.plugin; });
    ASSERT_NE (row, rows.end()) << name << " has no row: say how its channels are processed";
    if (row->channels == Channels::crossed)
        GTEST_SKIP() << row->why;

    auto mono = noiseSignal (1, createPlugin()->getLatencySamples() + 20 * blocksPerMove * blockSize, 0.3f, 21);
    juce::AudioBuffer<float> stereo (2, mono.getNumSamples());
    for (int channel = 0; channel < 2; ++channel)
        stereo.copyFrom (channel, 0, mono, 0, 0, mono.getNumSamples());

    runWithRamps (mono);
    runWithRamps (stereo);

    ASSERT_GT (rms (mono, 0), 0.0f);
    EXPECT_EQ (firstDifference (stereo, 0, mono, 0), -1) << "the left channel differs from mono from this frame on";
    if (row->channels == Channels::alike)
    {
        EXPECT_EQ (firstDifference (stereo, 1, stereo, 0), -1) << "the right channel differs from the left from this frame on";
    }
}
