// A host changes parameters from its message thread and saves or restores the state while the
// audio thread processes. Nothing may tear, crash or turn the output non-finite. (Run this program
// under ThreadSanitizer to see races too.)

#include "tests/support/PluginTestSupport.h"
#include <thread>

using namespace mg::test;

TEST (Concurrency, ParametersAndStateChangeWhileProcessing)
{
    auto plugin = createPlugin();
    prepare (*plugin, 48000.0, 256);
    FixedPlayHead playHead;
    plugin->setPlayHead (&playHead);

    juce::MemoryBlock saved;
    plugin->getStateInformation (saved);

    std::atomic<bool> running { true }, finite { true };
    std::thread audio ([&]
    {
        auto buffer = noiseSignal (2, 256);
        juce::MidiBuffer midi;
        while (running)
        {
            plugin->processBlock (buffer, midi);
            if (! allFinite (buffer))
                finite = false;
            buffer = noiseSignal (2, 256);
        }
    });

    juce::Random random (31);
    for (int round = 0; round < 2000; ++round)
    {
        randomiseParameters (*plugin, random);
        if (round % 50 == 0)
        {
            juce::MemoryBlock state;
            plugin->getStateInformation (state);
            plugin->setStateInformation (saved.getData(), (int) saved.getSize());
            plugin->setStateInformation (state.getData(), (int) state.getSize());
        }
    }

    running = false;
    audio.join();
    plugin->setPlayHead (nullptr);
    EXPECT_TRUE (finite);
}
