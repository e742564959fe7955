/*
 * Times a hosted plug-in with two clocks: the calling thread's CPU time gives throughput, and a
 * steady wall clock gives the worst block, the lifecycle and the editor opening. measureProcessing
 * prepares the plug-in, warms it up, times it block by block and releases it, and
 * measureProcessingBestOf repeats that whole cycle. The lifecycle and editor timings return -1 on
 * failure.
 */
#include "bench/Measurements.h"
#include "tests/host/HostedPlugin.h"
#include "tests/host/WindowCapture.h"
#include <chrono>
#include <ctime>

namespace bench
{

// Only the difference between two readings on the same thread means anything. Work a plug-in hands
// to other threads is not counted.
double threadCpuSeconds()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec + (double) now.tv_nsec * 1.0e-9;
}

ProcessingCost measureProcessing (juce::AudioPluginInstance& plugin, int block, double seconds)
{
    constexpr double rate = 48000.0;
    mg::host::prepareHosted (plugin, rate, block, 2, 2);

    juce::AudioBuffer<float> buffer (2, block);
    // Processing is in place, so the first warm-up block gets this silence and each later one gets
    // the output of the block before it.
    buffer.clear();
    juce::MidiBuffer midi;
    juce::Random random (1);
    // The cast drops a partial block: 10 s in blocks of 512 is 937.5, so 937 run.
    const auto blocks = (int) (seconds * rate / block);
    const auto deadline = (double) block / rate;

    // Warm up: first blocks fill caches and delay lines.
    for (int i = 0; i < 50; ++i)
        plugin.processBlock (buffer, midi);

    ProcessingCost cost;
    double cpu = 0, worst = 0;
    for (int i = 0; i < blocks; ++i)
    {
        // processBlock overwrites the buffer, so fresh noise between -0.25 and 0.25 is written
        // each time, before the clocks start.
        for (int c = 0; c < 2; ++c)
            for (int n = 0; n < block; ++n)
                buffer.setSample (c, n, 0.25f * (random.nextFloat() * 2.0f - 1.0f));

        const auto wallStart = std::chrono::steady_clock::now();
        const auto cpuStart = threadCpuSeconds();
        plugin.processBlock (buffer, midi);
        cpu += threadCpuSeconds() - cpuStart;
        worst = juce::jmax (worst, std::chrono::duration<double> (std::chrono::steady_clock::now() - wallStart).count());
    }

    // 7500 blocks of 64 samples are 10 s of audio, so 0.2 s of CPU gives a factor of 50. The lower
    // bound on the CPU time prevents a division by zero.
    cost.realTimeFactor = (double) blocks * deadline / juce::jmax (cpu, 1.0e-9);
    cost.worstBlockPercent = 100.0 * worst / deadline;
    plugin.releaseResources();
    return cost;
}

// The first run is made whatever `rounds` says, and the two fields of the result may come from
// different runs.
ProcessingCost measureProcessingBestOf (juce::AudioPluginInstance& plugin, int block, double seconds, int rounds)
{
    auto best = measureProcessing (plugin, block, seconds);
    for (int round = 1; round < rounds; ++round)
    {
        const auto next = measureProcessing (plugin, block, seconds);
        best.realTimeFactor = juce::jmax (best.realTimeFactor, next.realTimeFactor);
        best.worstBlockPercent = juce::jmin (best.worstBlockPercent, next.worstBlockPercent);
    }
    return best;
}

double measureLifecycleMs (const juce::File& bundle)
{
    constexpr int rounds = 10;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
    {
        juce::String error;
        auto plugin = mg::host::loadPlugin (bundle, 48000.0, 512, error);
        if (plugin == nullptr)
            return -1;
        mg::host::prepareHosted (*plugin, 48000.0, 512, 2, 2);
        plugin->releaseResources();
    }
    return std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count() / rounds;
}

double measureEditorOpenMs (juce::AudioPluginInstance& plugin)
{
    if (! mg::host::displayAvailable())
        return 0;

    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin.createEditorIfNeeded());
    if (editor == nullptr)
        return -1;
    editor->addToDesktop (0);
    editor->setVisible (true);
    // The window appears only as messages are handled, so the loop is pumped until it shows, and
    // once more below within the timed span.
    while (! editor->isShowing())
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    const auto elapsed = std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count();

    editor->removeFromDesktop();
    // The processor has to forget its active editor before the unique_ptr deletes it; otherwise it
    // would keep a pointer to a destroyed component.
    plugin.editorBeingDeleted (editor.get());
    return elapsed;
}

} // namespace bench
