#pragma once

#include <juce_core/juce_core.h>

/** The clipper's parameter texts. Text comparisons are exact and case-sensitive. */
namespace GrimshellClipperTexts
{
    /** The oversampling choices: none, then 2, 4, 8 and 16 times the host's rate. */
    inline const juce::StringArray oversamplingNames { "OFF", "2x", "4x", "8x", "16x" };

    /** "0" when the value is 0 to two decimals (truncated), else the value with two decimals. */
    juce::String decibelText (float value, int maximumLength = 0);
    /** "0" gives 0, anything else its number (0 when it has none). */
    float decibelValue (const juce::String& text);

    /** "SOFT" at 0, "HARD" at 1 (to two decimals, truncated), else the value with two decimals. */
    juce::String slopeText (float value, int maximumLength = 0);
    /** "SOFT" gives 0, "HARD" gives 1, anything else its number. */
    float slopeValue (const juce::String& text);

    /** The name of the choice the value selects. */
    juce::String oversamplingText (float value, int maximumLength = 0);
    /** The index of the name, or one past the last choice (so the end of the range) for any other text. */
    float oversamplingValue (const juce::String& text);
}
