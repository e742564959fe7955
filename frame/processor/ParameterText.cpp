/*
 * Converts parameter values to text and typed or saved text back to numbers. Reading checks the
 * exponent first, then uses JUCE's number reader, and turns a non-finite result into 0; the float
 * readers build on the double one. A separate, stricter check judges text without converting it
 * for the caller, and the attribute functions hand the conversions to parameters as lambdas.
 */
#include "frame/processor/ParameterText.h"
#include <cmath>

namespace mg
{

namespace
{
    // JUCE's number reader accumulates the exponent in an int, which overflows (undefined behaviour)
    // on an exponent of ten or more digits. A number with five exponent digits is far outside the
    // float range either way, so such text is caught before it reaches the reader.
    bool hasOversizedExponent (const juce::String& text)
    {
        auto p = text.getCharPointer();
        while (p.isWhitespace())
            ++p;
        if (*p == '+' || *p == '-')
            ++p;

        bool digits = false;
        while (p.isDigit()) { ++p; digits = true; }
        if (*p == '.')
            ++p;
        while (p.isDigit()) { ++p; digits = true; }

        if (! digits || (*p != 'e' && *p != 'E'))
            return false;

        ++p;
        if (*p == '+' || *p == '-')
            ++p;
        // Leading zeros add nothing to the exponent, so "1e00005" counts one digit and passes,
        // while "1e10000" counts five and is caught.
        while (*p == '0')
            ++p;

        int exponentDigits = 0;
        while (p.isDigit()) { ++p; ++exponentDigits; }
        return exponentDigits > 4;
    }
}

juce::String standardValueToText (float value, int)
{
    const auto v = static_cast<double> (value);
    // The comparison is in double: the float nearest 0.005 is about 0.00499999989, so it still
    // gives "0".
    if (v > -0.005 && v < 0.005)
        return "0";

    return juce::String (value, 2);
}

double finiteTextNumber (const juce::String& text)
{
    if (hasOversizedExponent (text))
        return 0.0;

    const auto value = text.getDoubleValue();
    return std::isfinite (value) ? value : 0.0;
}

float finiteTextValue (const juce::String& text)
{
    // A second check is needed after narrowing: "1e39" is finite as a double but infinite as a
    // float.
    const auto value = static_cast<float> (finiteTextNumber (text));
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
    // The character set turns away "nan", "inf" and "20 ms", which the reader would otherwise
    // accept or cut short; the digit test turns away a lone "-" or "e".
    if (trimmed.isEmpty() || ! trimmed.containsOnly ("0123456789+-.eE")
        || ! trimmed.containsAnyOf ("0123456789") || hasOversizedExponent (trimmed))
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
