/*
 * Holds the IDs by which processor and editor reach the same parameters, and the display names the
 * layout gives them.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace PlumpkinSaturationParameters
{
    inline const juce::String inputID { "input" };
    inline const juce::String mixID { "compMix" };
    inline const juce::String outputID { "output" };

    inline const juce::String inputName { "Input" };
    inline const juce::String mixName { "Mix" };
    inline const juce::String outputName { "Output" };
}
