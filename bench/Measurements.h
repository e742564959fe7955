#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace bench
{

struct ProcessingCost
{
    double realTimeFactor = 0;     // seconds of audio per second of CPU
    double worstBlockPercent = 0;  // the slowest block's wall time against its deadline
};

/** CPU seconds used by the calling thread. */
double threadCpuSeconds();

/** Runs `seconds` of stereo noise through the plug-in at 48 kHz in blocks of `block`. */
ProcessingCost measureProcessing (juce::AudioPluginInstance& plugin, int block, double seconds);

/** The best of several measurements: the highest real-time factor, and the lowest of the runs'
    slowest blocks (another process preempting one block does not repeat in every run). */
ProcessingCost measureProcessingBestOf (juce::AudioPluginInstance& plugin, int block, double seconds, int rounds = 3);

/** Milliseconds to create, prepare and destroy one instance (mean of several, module already loaded). */
double measureLifecycleMs (const juce::File& bundle);

/** Milliseconds from asking for the editor to its window being on screen (0 without a display). */
double measureEditorOpenMs (juce::AudioPluginInstance& plugin);

} // namespace bench
