// Every built bundle through a VST3 host under hostile conditions: every sample rate and block size
// with every parameter automated at random on every block, silence after the automation, mono,
// bypass, re-preparation at another rate, and the editor opened while audio runs. (A VST3 host may
// never send more than the block size it set up - JUCE's wrapper itself relies on that - so blocks
// larger than prepared are tested on the processors directly, in every plug-in's own tests.)

#include "tests/host/HostedPlugin.h"
#include "tests/host/WindowCapture.h"
#include <gtest/gtest.h>
#include <optional>
#include <thread>

using namespace mg::host;

float ceiling = 4.0f;
double extendedRateSeconds = 10.0;

namespace
{
    std::unique_ptr<juce::AudioPluginInstance> loadPrepared (double rate, int block, int channels = 2)
    {
        juce::String error;
        auto plugin = loadPlugin (options().bundle, rate, block, error);
        EXPECT_NE (plugin, nullptr) << error;
        if (plugin != nullptr)
        {
            EXPECT_TRUE (prepareHosted (*plugin, rate, block, channels, channels));
        }
        return plugin;
    }

    /** Noise over a sine that hops between low, middle and high frequencies. */
    class TestSignal
    {
    public:
        explicit TestSignal (double sampleRate) : rate (sampleRate) {}

        void fill (juce::AudioBuffer<float>& buffer, int numSamples)
        {
            for (int n = 0; n < numSamples; ++n, ++position)
            {
                if (position % (int) rate == 0)
                    frequency = std::array<double, 4> { 55.0, 440.0, 3000.0, 12000.0 }[(size_t) random.nextInt (4)];
                const auto sine = 0.5 * std::sin (juce::MathConstants<double>::twoPi * frequency * (double) position / rate);
                for (int c = 0; c < buffer.getNumChannels(); ++c)
                    buffer.setSample (c, n, (float) sine + 0.3f * (random.nextFloat() * 2.0f - 1.0f));
            }
        }

    private:
        double rate, frequency = 440.0;
        juce::int64 position = 0;
        juce::Random random { 42 };
    };

    /** Runs `seconds` of the test signal with every parameter moved at random on every block;
        fails on the first sample that is not finite or above the plug-in's ceiling. */
    void runAutomated (juce::AudioPluginInstance& plugin, double rate, int block, double seconds, juce::int64 seed)
    {
        const auto parameters = ownParameters (plugin);
        juce::Random random (seed);
        TestSignal signal (rate);
        juce::AudioBuffer<float> buffer (plugin.getTotalNumOutputChannels(), block);
        juce::MidiBuffer midi;

        for (juce::int64 done = 0; done < (juce::int64) (seconds * rate); done += block)
        {
            for (auto* parameter : parameters)
                parameter->setValue (random.nextFloat());

            signal.fill (buffer, block);
            plugin.processBlock (buffer, midi);

            for (int c = 0; c < buffer.getNumChannels(); ++c)
            {
                const auto* samples = buffer.getReadPointer (c);
                for (int n = 0; n < block; ++n)
                    ASSERT_TRUE (std::isfinite (samples[n]) && std::abs (samples[n]) <= ceiling)
                        << "sample " << samples[n] << " at " << (done + n) << ", rate " << rate << ", block " << block;
            }
        }
    }

    /** The loudest output sample of `seconds` of silence. */
    float silencePeak (juce::AudioPluginInstance& plugin, double rate, int block, double seconds)
    {
        juce::AudioBuffer<float> buffer (plugin.getTotalNumOutputChannels(), block);
        juce::MidiBuffer midi;
        float loudest = 0.0f;
        for (juce::int64 done = 0; done < (juce::int64) (seconds * rate); done += block)
        {
            buffer.clear();
            plugin.processBlock (buffer, midi);
            for (int c = 0; c < buffer.getNumChannels(); ++c)
                loudest = juce::jmax (loudest, buffer.getMagnitude (c, 0, block));
        }
        return loudest;
    }
}

namespace
{
    /** `seconds` of the test signal at fixed settings: every parameter at its default, at its
        minimum or at its maximum (a filter left at one extreme for a while, not only passing it);
        fails on the first sample that is not finite or above the plug-in's ceiling. */
    void runSettled (juce::AudioPluginInstance& plugin, double rate, int block, double seconds, std::optional<float> value)
    {
        for (auto* parameter : ownParameters (plugin))
            parameter->setValue (value.value_or (parameter->getDefaultValue()));

        TestSignal signal (rate);
        juce::AudioBuffer<float> buffer (plugin.getTotalNumOutputChannels(), block);
        juce::MidiBuffer midi;
        for (juce::int64 done = 0; done < (juce::int64) (seconds * rate); done += block)
        {
            signal.fill (buffer, block);
            plugin.processBlock (buffer, midi);
            for (int c = 0; c < buffer.getNumChannels(); ++c)
                for (int n = 0; n < block; ++n)
                    ASSERT_TRUE (std::isfinite (buffer.getSample (c, n)) && std::abs (buffer.getSample (c, n)) <= ceiling)
                        << "sample " << buffer.getSample (c, n) << " at " << (done + n) << ", every parameter at "
                        << (value ? juce::String (*value) : juce::String ("its default"));
        }
    }

    /** Optionally settled runs first, then random automation for `seconds`, then the decay check:
        settled at the last random values, silence in gives silence or a tail that dies away. */
    void runAutomatedThenSilence (double rate, int block, double seconds, double silenceSeconds, double settledSeconds = 0.0)
    {
        SCOPED_TRACE (juce::String (rate) + " Hz, block " + juce::String (block));
        auto plugin = loadPrepared (rate, block);
        ASSERT_NE (plugin, nullptr);

        if (settledSeconds > 0.0)
            for (const auto value : { std::optional<float>(), std::optional<float> (0.0f), std::optional<float> (1.0f) })
            {
                runSettled (*plugin, rate, block, settledSeconds, value);
                if (testing::Test::HasFatalFailure())
                    return;
            }

        runAutomated (*plugin, rate, block, seconds, (juce::int64) rate + block);
        if (testing::Test::HasFatalFailure())
            return;

        // Each silence window outlasts the reported latency, so the automated signal still in the
        // pipeline has left it before the second window starts. A plug-in whose latency depends on
        // the rate tells the host of the change from its message thread.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        const auto window = silenceSeconds + plugin->getLatencySamples() / rate;
        const auto early = silencePeak (*plugin, rate, block, window);
        const auto late = silencePeak (*plugin, rate, block, window);
        EXPECT_LE (late, early * 1.01f + 1.0e-5f) << "the output does not die away after the input stops";
    }
}

TEST (Stress, EveryRateAndBlockSizeUnderAutomation)
{
    for (const double rate : { 22050.0, 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        for (const int block : { 1, 32, 512, 4096 })
        {
            // One-sample blocks cost a host call each: a second of them, ten seconds otherwise. The
            // silence windows outlast the longest repeat (a two-second delay line and its half-second
            // ramp).
            runAutomatedThenSilence (rate, block, block == 1 ? 1.0 : 10.0, 3.0);
            if (HasFatalFailure())
                return;
        }
    }
}

TEST (Stress, LowestAndHighestRatesUnderAutomation)
{
    // Filters far below or close to half the sample rate, held at the defaults and at the ends of
    // every range for a few seconds (an unstable filter takes a second or two to blow up), then
    // automated. A plug-in that needs several cores at the highest rates runs a shorter stretch here.
    for (const double rate : { 8000.0, 11025.0, 352800.0, 384000.0 })
    {
        const auto shortRun = juce::jmin (3.0, extendedRateSeconds);
        runAutomatedThenSilence (rate, 512, extendedRateSeconds, shortRun, shortRun);
        if (HasFatalFailure())
            return;
    }
}

TEST (Stress, MonoLayoutUnderAutomation)
{
    auto plugin = loadPrepared (48000.0, 512, 1);
    ASSERT_NE (plugin, nullptr);
    ASSERT_EQ (plugin->getTotalNumOutputChannels(), 1);
    runAutomated (*plugin, 48000.0, 512, 10.0, 7);
}

TEST (Stress, BypassPassesTheInputThrough)
{
    auto plugin = loadPrepared (48000.0, 512);
    ASSERT_NE (plugin, nullptr);
    auto* bypass = plugin->getBypassParameter();
    ASSERT_NE (bypass, nullptr);
    bypass->setValue (1.0f);

    // Bypassed, the input comes out unchanged, delayed by the latency the plug-in reports (so that the
    // host's delay compensation still lines it up). A plug-in whose latency depends on the rate tells
    // the host of the change from its message thread.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    const auto latency = plugin->getLatencySamples();
    const int blocks = 50 + latency / 512;
    juce::AudioBuffer<float> input (2, blocks * 512), output (2, blocks * 512), block (2, 512);
    juce::MidiBuffer midi;
    TestSignal signal (48000.0);
    signal.fill (input, input.getNumSamples());

    for (int b = 0; b < blocks; ++b)
    {
        for (int c = 0; c < 2; ++c)
            block.copyFrom (c, 0, input, c, b * 512, 512);
        plugin->processBlock (block, midi);
        for (int c = 0; c < 2; ++c)
            output.copyFrom (c, b * 512, block, c, 0, 512);
    }

    for (int c = 0; c < 2; ++c)
        for (int n = latency; n < output.getNumSamples(); ++n)
            ASSERT_FLOAT_EQ (output.getSample (c, n), input.getSample (c, n - latency)) << "latency " << latency;
}

TEST (Stress, ReleaseAndPrepareAtAnotherRate)
{
    auto plugin = loadPrepared (44100.0, 512);
    ASSERT_NE (plugin, nullptr);
    runAutomated (*plugin, 44100.0, 512, 1.0, 1);

    for (const auto& [rate, block] : std::vector<std::pair<double, int>> { { 96000.0, 256 }, { 22050.0, 1024 }, { 192000.0, 64 } })
    {
        plugin->releaseResources();
        ASSERT_TRUE (prepareHosted (*plugin, rate, block, 2, 2));
        runAutomated (*plugin, rate, block, 1.0, (juce::int64) rate);
    }
}

TEST (Stress, EditorOpensAndClosesWhileAudioRuns)
{
    if (! displayAvailable())
        GTEST_SKIP() << "no X display: the editor is not opened";

    auto plugin = loadPrepared (48000.0, 256);
    ASSERT_NE (plugin, nullptr);

    std::atomic<bool> running { true };
    std::atomic<bool> finite { true };
    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        TestSignal signal (48000.0);
        juce::Random random (9);
        const auto parameters = ownParameters (*plugin);
        while (running)
        {
            parameters[random.nextInt (parameters.size())]->setValue (random.nextFloat());
            signal.fill (buffer, 256);
            plugin->processBlock (buffer, midi);
            for (int c = 0; c < 2; ++c)
                for (int n = 0; n < 256; ++n)
                    if (! std::isfinite (buffer.getSample (c, n)))
                        finite = false;
        }
    });

    for (int round = 0; round < 3; ++round)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        editor->addToDesktop (0);
        editor->setVisible (true);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (400);
        editor->removeFromDesktop();
        plugin->editorBeingDeleted (editor.get());
        editor.reset();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    }

    running = false;
    audio.join();
    EXPECT_TRUE (finite);
}
