/*
 * Shares the IDs and display names of the four parameters, so that the processor that registers
 * them and the editor that looks them up use the same strings.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace MincemillParameters
{
    inline const juce::String timeID { "time" };
    inline const juce::String inputID { "input" };
    inline const juce::String mixID { "mix" };
    inline const juce::String outputID { "output" };

    inline const juce::String timeName { "Time" };
    inline const juce::String inputName { "Input" };
    inline const juce::String mixName { "Mix" };
    inline const juce::String outputName { "Output" };

    /** The note value a new instance starts with: "1/8". */
    inline constexpr int defaultTimeIndex = 10;
}
