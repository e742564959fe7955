#include "frame/processor/ParameterText.h"
#include <cmath>

namespace mg
{

juce::String standardValueToText (float value, int)
{
    const auto v = static_cast<double> (value);
    if (v > -0.005 && v < 0.005)
        return "0";

    return juce::String (value, 2);
}

float finiteTextValue (const juce::String& text)
{
    const auto value = static_cast<float> (text.getDoubleValue());
    return std::isfinite (value) ? value : 0.0f;
}

float standardTextToValue (const juce::String& text)
{
    if (text == "0")
        return 0.0f;

    return finiteTextValue (text);
}

bool isFiniteNumberText (const juce::String& text)
{
    const auto trimmed = text.trim();
    if (trimmed.isEmpty() || ! trimmed.containsOnly ("0123456789+-.eE")
        || ! trimmed.containsAnyOf ("0123456789"))
        return false;

    return std::isfinite (trimmed.getDoubleValue());
}

juce::AudioParameterFloatAttributes standardTextAttributes()
{
    return juce::AudioParameterFloatAttributes()
        .withStringFromValueFunction ([] (float value, int length) { return standardValueToText (value, length); })
        .withValueFromStringFunction ([] (const juce::String& text) { return standardTextToValue (text); });
}

juce::AudioParameterFloatAttributes finiteTextAttributes()
{
    return juce::AudioParameterFloatAttributes()
        .withValueFromStringFunction ([] (const juce::String& text) { return finiteTextValue (text); });
}

} // namespace mg
