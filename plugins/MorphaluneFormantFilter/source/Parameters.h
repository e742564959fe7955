/*
 * Parameter IDs and display names, shared by the processor's layout and value lookups and by the
 * editor's attachments. The ID is the key into the value tree state, so it must stay the same
 * everywhere, while a name is only shown.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace MorphaluneFormantFilterParameters
{
    inline const juce::String widthID { "width" };
    inline const juce::String mixID { "mix" };
    inline const juce::String inputID { "input" };
    inline const juce::String aVowelID { "aVowel" };
    inline const juce::String eeVowelID { "eeVowel" };
    inline const juce::String uVowelID { "uVowel" };
    inline const juce::String outputID { "output" };

    inline const juce::String widthName { "Width" };
    inline const juce::String mixName { "Mix" };
    inline const juce::String inputName { "Input" };
    inline const juce::String aVowelName { "A Vowel" };
    inline const juce::String eeVowelName { "EE Vowel" };
    inline const juce::String uVowelName { "U Vowel" };
    inline const juce::String outputName { "Output" };
}
