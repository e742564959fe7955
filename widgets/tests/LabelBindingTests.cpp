/*
 * Checks the two text conversions against tables of cases, then a bound slider and label as a
 * pair. The pair test counts calls of the text parser, so a label update that wrongly fed back
 * into the slider would show up in the count.
 */
#include "widgets/LabelBinding.h"
#include <gtest/gtest.h>

using namespace LabelBinding;

TEST (LabelBinding, NumberTexts)
{
    struct Case { double value; int decimals; const char* suffix; const char* text; };
    // 0.006 lies just outside the band shown as a bare zero and rounds up to 0.01.
    const std::vector<Case> cases {
        { 100.0, 2, " %", "100.00 %" },
        { -3.5, 2, " dB", "-3.50 dB" },
        { 90.0, 0, " deg", "90 deg" },
        { 0.0, 2, " dB", "0 dB" },
        { -0.004, 2, " dB", "0 dB" },      // never "-0.00"
        { 0.006, 2, " %", "0.01 %" },
        { 12.0, 1, "", "12.0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (numberText (c.value, c.decimals, c.suffix), c.text) << c.value;
}

TEST (LabelBinding, TextsReadAsNumbers)
{
    struct Case { const char* text; const char* suffix; double value; };
    // Both suffixes of "-3.5 dB dB" are removed, and "12.34" has none to remove. The last row has
    // an empty suffix and takes the path that skips the replacement.
    const std::vector<Case> cases {
        { "6 dB", " dB", 6.0 },
        { "  6  ", " dB", 6.0 },
        { "-3.5 dB dB", " dB", -3.5 },
        { "50 %", " %", 50.0 },
        { "12.34", " %", 12.34 },
        { "loud", " dB", 0.0 },
        { "inf", " dB", 0.0 },
        { "nan", " dB", 0.0 },
        { "7", "", 7.0 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ (numberFromText (c.text, c.suffix), c.value) << c.text;
}

TEST (LabelBinding, KnobAndLabelFollowEachOther)
{
    juce::Slider slider;
    slider.setRange (-12.0, 12.0, 0.01);
    slider.setValue (0.0, juce::dontSendNotification);
    juce::Label label;
    int textChanges = 0;

    bindValueLabel (slider, label,
                    [] (double v) { return numberText (v, 2, " dB"); },
                    [&] (const juce::String& text) { ++textChanges; return numberFromText (text, " dB"); });
    EXPECT_EQ (label.getText(), "0 dB");

    slider.setValue (-3.5, juce::sendNotificationSync);
    EXPECT_EQ (label.getText(), "-3.50 dB");
    EXPECT_EQ (textChanges, 0);   // the label was set without notification

    // Typing 20 goes all the way round: the parser returns 20, the slider limits it to 12 and
    // notifies, and its callback rewrites the label. That rewrite is silent, so the count stops at
    // 1.
    label.setText ("20", juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ (slider.getValue(), 12.0);
    EXPECT_EQ (label.getText(), "12.00 dB");
    EXPECT_EQ (textChanges, 1);

    // The same value again: the slider does not notify, the typed text stays.
    label.setText ("12", juce::sendNotificationSync);
    EXPECT_EQ (label.getText(), "12");
}
