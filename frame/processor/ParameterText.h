#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace mg
{

/** The standard value-to-text conversion: "0" for values strictly between -0.005 and 0.005 (never
    "0.00" or "-0.00"), otherwise the value with two decimals. */
juce::String standardValueToText (float value, int maximumStringLength = 0);

/** The standard text-to-value conversion: "0" gives 0, any other text is read as a number
    ("20 ms" gives 20, "abc" gives 0). A number that is not finite reads as 0. */
float standardTextToValue (const juce::String& text);

/** Reads typed text as a number the way JUCE does, but never yields NaN or infinity (those read 0). */
float finiteTextValue (const juce::String& text);

/** The same in double precision. */
double finiteTextNumber (const juce::String& text);

/** True when the text is a plain, finite decimal number (as written into a saved state). */
bool isFiniteNumberText (const juce::String& text);

/** Float-parameter attributes carrying the standard conversions. */
juce::AudioParameterFloatAttributes standardTextAttributes();

/** Float-parameter attributes with JUCE's default texts, guarded against non-finite typed text. */
juce::AudioParameterFloatAttributes finiteTextAttributes();

} // namespace mg
