/*
 * Holds the IDs and display names of the plug-in's six parameters, shared by the processor, which
 * builds its parameter layout from them, and the editor, which attaches its controls by the same
 * IDs.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace TrillbugPitchShifterParameters
{
    inline const juce::String pitchID { "pitch" };
    inline const juce::String formantID { "formant" };
    inline const juce::String formantLinkID { "formantLink" };
    inline const juce::String filterID { "filter" };
    inline const juce::String driveID { "drive" };
    inline const juce::String mixID { "trillbugMix" };

    inline const juce::String pitchName { "Pitch" };
    inline const juce::String formantName { "Formant" };
    inline const juce::String formantLinkName { "Formant Link" };
    inline const juce::String filterName { "Filter" };
    inline const juce::String driveName { "Drive" };
    inline const juce::String mixName { "Trillbug Mix" };
}
