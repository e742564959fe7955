/*
 * Holds the identifiers and display names of the plugin's parameters in one place, as inline
 * constants shared by all code that includes them.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <array>

namespace CantorelAutoPitchParameters
{
    // Values are looked up and saved under these IDs, so changing one cuts the link to existing
    // saved state.
    inline const juce::String keyID { "key" };
    inline const juce::String scaleID { "scale" };
    inline const juce::String smoothID { "smooth" };
    inline const juce::String lrID { "LR" };

    inline const juce::String keyName { "Key" };
    inline const juce::String scaleName { "Scale" };
    inline const juce::String smoothName { "Smooth" };
    inline const juce::String lrName { "L/R" };

    // One switch per pitch class, C to B.
    inline const std::array<juce::String, 12> noteIDs { "noteC", "noteCS", "noteD", "noteDS", "noteE", "noteF",
                                                        "noteFS", "noteG", "noteGS", "noteA", "noteAS", "noteB" };
    // Same order as noteIDs: index 1 is C# in both.
    inline const std::array<juce::String, 12> noteNames { "Note C", "Note C#", "Note D", "Note D#", "Note E", "Note F",
                                                          "Note F#", "Note G", "Note G#", "Note A", "Note A#", "Note B" };
}
