// No heap allocation on the audio thread once the plug-in is prepared: the block processing and
// the parameter updates that VST3 automation runs on that thread.

#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

TEST (AllocationGuard, ProcessBlockAllocatesNothing)
{
    for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 }, Layout { 1, 2 } })
    {
        for (const int blockSize : { 1, 64, 512, 4096 })
        {
            auto plugin = createPlugin();
            // A plug-in may refuse a layout, mono to stereo for instance; that combination is then
            // skipped.
            if (! setLayout (*plugin, layout))
                continue;

            prepare (*plugin, 48000.0, blockSize, layout);
            FixedPlayHead playHead;
            plugin->setPlayHead (&playHead);

            // Processing is in place, so the buffer needs the larger channel count: 1 in and 2 out
            // takes two channels.
            auto signal = noiseSignal (juce::jmax (layout.inputs, layout.outputs), blockSize);
            juce::MidiBuffer midi;
            juce::Random random (blockSize);
            const auto& parameters = plugin->getParameters();
            // Small blocks run over 8192 samples (64 gives 128 blocks), while 4096 is raised from
            // 2 blocks to 8.
            const auto blocks = juce::jmax (8, 8192 / blockSize);

            size_t allocations = 0;
            {
                AllocationScope scope;
                for (int b = 0; b < blocks; ++b)
                {
                    parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());
                    plugin->processBlock (signal, midi);
                }
                // Read inside the scope, leaving the test framework's own allocations out.
                allocations = scope.count();
            }

            EXPECT_EQ (allocations, 0u) << layout.toString() << ", block " << blockSize;
            // playHead is destroyed before plugin, so the pointer is cleared first.
            plugin->setPlayHead (nullptr);
        }
    }
}
