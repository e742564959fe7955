/*
 * Converts the frequency parameter between hertz and its kilohertz text.
 */
#include "source/KilohertzText.h"
#include "frame/processor/ParameterText.h"
#include <limits>

juce::String kilohertzText (float hertz, int)
{
    return juce::String (hertz / 1000.0f, 2) + " kHz";
}

float kilohertzValue (const juce::String& text)
{
    auto number = text.trim();
    if (number.endsWithIgnoreCase ("khz"))
        number = number.dropLastCharacters (3).trimEnd();

    const auto largest = static_cast<double> (std::numeric_limits<float>::max());
    // Multiplied in double and limited before the cast: "1e37" becomes 1e40, beyond float's range,
    // and is held at the largest float.
    return static_cast<float> (juce::jlimit (-largest, largest, 1000.0 * static_cast<double> (mg::finiteTextValue (number))));
}
