#include "source/KilohertzText.h"
#include "frame/processor/ParameterText.h"
#include <cstring>
#include <limits>
#include <utility>

juce::String kilohertzText (float hertz, int)
{
    return juce::String (hertz / 1000.0f, 2) + " kHz";
}

float kilohertzValue (const juce::String& text)
{
    // The unit typed wins; a bare number is read by its size: the knob's range ends at 15 kHz, so a
    // larger number can only mean hertz.
    auto number = text.trim();
    enum class Unit { bare, hertz, kilohertz } unit = Unit::bare;
    for (const auto& [suffix, meaning] : { std::pair { "khz", Unit::kilohertz }, std::pair { "hz", Unit::hertz },
                                           std::pair { "k", Unit::kilohertz } })
    {
        if (number.endsWithIgnoreCase (suffix))
        {
            number = number.dropLastCharacters ((int) std::strlen (suffix)).trimEnd();
            unit = meaning;
            break;
        }
    }

    const auto value = mg::finiteTextNumber (number);
    const auto inHertz = unit == Unit::hertz || (unit == Unit::bare && value > 15.0);
    const auto hertz = inHertz ? value : 1000.0 * value;

    const auto largest = static_cast<double> (std::numeric_limits<float>::max());
    return static_cast<float> (juce::jlimit (-largest, largest, hertz));
}
