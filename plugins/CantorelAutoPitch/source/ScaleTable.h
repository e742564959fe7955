#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

// The keys and scales the editor offers, and which pitch classes a key and scale switch on.
namespace ScaleTable
{
    constexpr int notesPerOctave = 12;

    // Index = value of the "key" parameter.
    const juce::StringArray& keyNames();

    // Index = value of the "scale" parameter.
    const juce::StringArray& scaleNames();

    // Semitones above the key of scale `scale` (empty for an index outside the table).
    const std::vector<int>& intervals (int scale);

    // Pitch classes C (0) to B (11) that belong to the scale in the key.
    std::array<bool, notesPerOctave> notesOf (float key, float scale);
}
