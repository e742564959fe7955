/*
 * Checks the conversion of parameter values to display text and back with tables of input and
 * expected output, then checks which saved strings count as finite numbers.
 */
#include "frame/processor/ParameterText.h"
#include <gtest/gtest.h>

TEST (StandardText, ValueToText)
{
    // Two decimals are shown, but a value that rounds to zero loses both sign and decimals: -0.004
    // gives "0".
    const std::vector<std::pair<float, const char*>> cases {
        { 0.004f, "0" }, { -0.004f, "0" }, { 0.0f, "0" }, { 0.01f, "0.01" }, { -0.01f, "-0.01" },
        { 30.0f, "30.00" }, { 0.6f, "0.60" }, { -24.0f, "-24.00" }, { 100.0f, "100.00" },
    };

    for (const auto& [value, text] : cases)
        EXPECT_EQ (mg::standardValueToText (value, 0), juce::String (text)) << value;
}

TEST (StandardText, TextToValue)
{
    // Trailing units are ignored, and text without a finite number gives 0. Leading zeros in an
    // exponent are harmless: "1e0005" is 100000.
    const std::vector<std::pair<const char*, float>> cases {
        { "0", 0.0f }, { " 0", 0.0f }, { "12.5", 12.5f }, { "-6 dB", -6.0f }, { "20 ms", 20.0f },
        { "abc", 0.0f }, { "", 0.0f }, { "1e999", 0.0f }, { "-1e999", 0.0f }, { "nan", 0.0f }, { "inf", 0.0f },
        { "1e3799972539", 0.0f }, { "-2.5e-99999999999 dB", 0.0f }, { "1e0005", 100000.0f }, { "3e00001", 30.0f },
    };

    for (const auto& [text, value] : cases)
    {
        const auto result = mg::standardTextToValue (text);
        EXPECT_TRUE (std::isfinite (result)) << text;
        EXPECT_FLOAT_EQ (result, value) << text;
    }
}

TEST (StandardText, SavedNumberRecognition)
{
    for (const char* good : { "0", "0.6000000238418579", "-24.0", "1e-05", " 3 " })
        EXPECT_TRUE (mg::isFiniteNumberText (good)) << good;

    // Here "abc" is refused, while standardTextToValue turns it into 0.
    for (const char* bad : { "", "nan", "inf", "-inf", "1e999", "abc", "-", ".", "0.5e37999725391" })
        EXPECT_FALSE (mg::isFiniteNumberText (bad)) << bad;
}
