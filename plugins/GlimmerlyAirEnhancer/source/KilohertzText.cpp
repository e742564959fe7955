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
    else if (number.endsWithIgnoreCase ("hz"))
        number = number.dropLastCharacters (2).trimEnd();

    // The knob's range ends at 15 kHz: a larger number can only mean hertz.
    const auto value = mg::finiteTextNumber (number);
    const auto hertz = value > 15.0 ? value : 1000.0 * value;

    const auto largest = static_cast<double> (std::numeric_limits<float>::max());
    return static_cast<float> (juce::jlimit (-largest, largest, hertz));
}
