/*
 * Converts the clipper's parameter values to display texts and back, in pairs that the processor
 * hands to its parameters. The two functions of a pair agree on the special words, so a text
 * written by one is read by the other as the same value, to the precision shown.
 */
#include "source/ParameterTexts.h"
#include "frame/processor/ParameterText.h"
#include <cmath>

namespace GrimshellClipperTexts
{

namespace
{
    // The value in hundredths, truncated towards zero (worked in float, so that 0.01 is 1).
    int hundredths (float value) noexcept
    {
        const auto scaled = value * 100.0f;
        // The bound keeps the cast to int defined. NaN fails the comparison as well, so NaN,
        // infinities and huge values all count as 0.
        return std::abs (scaled) < 1.0e9f ? static_cast<int> (scaled) : 0;
    }
}

juce::String decibelText (float value, int)
{
    return hundredths (value) == 0 ? juce::String ("0") : juce::String (value, 2);
}

float decibelValue (const juce::String& text)
{
    return text == "0" ? 0.0f : mg::finiteTextValue (text);
}

juce::String slopeText (float value, int)
{
    switch (hundredths (value))
    {
        case 0:   return "SOFT";
        case 100: return "HARD";
        default:  return juce::String (value, 2);
    }
}

float slopeValue (const juce::String& text)
{
    if (text == "SOFT") return 0.0f;
    if (text == "HARD") return 1.0f;
    return mg::finiteTextValue (text);
}

juce::String oversamplingText (float value, int)
{
    const auto last = oversamplingNames.size() - 1;
    // The finite test comes first because casting NaN or infinity to int is undefined. 2.7
    // truncates to index 2, "4x", and 9 is limited to 4, "16x".
    const auto index = std::isfinite (value) ? juce::jlimit (0, last, static_cast<int> (value)) : 0;
    return oversamplingNames[index];
}

float oversamplingValue (const juce::String& text)
{
    const auto index = oversamplingNames.indexOf (text);
    return static_cast<float> (index >= 0 ? index : oversamplingNames.size());
}

} // namespace GrimshellClipperTexts
