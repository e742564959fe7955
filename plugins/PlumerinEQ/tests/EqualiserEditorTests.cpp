#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

TEST (EqualiserEditor, KnobsSitOnTheSkinWithTheirRanges)
{
    auto eq = createPlugin();
    EditorHandle editor (*eq);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 400);

    expectKnobs (*eq, editor, {
        { "sub", { 191, 280, 80, 80 }, "0.0 dB" },
        { "40_Hz", { 275, 280, 80, 80 }, "0.0 dB" },
        { "160_Hz", { 360, 280, 80, 80 }, "0.0 dB" },
        { "650_Hz", { 445, 280, 80, 80 }, "0.0 dB" },
        { "2_5_kHz", { 529, 280, 80, 80 }, "0.0 dB" },
        { "midAir", { 29, 76, 174, 174 }, "0.0 dB" },
        { "highAir", { 597, 76, 174, 174 }, "0.0 dB" },
    });

    // Steps of 0.5 from -5 to 5 for the five bands, from 0 to 10 for the air bands.
    struct Range { juce::Rectangle<int> bounds; double start, end; };
    for (const auto& range : { Range { { 191, 280, 80, 80 }, -5.0, 5.0 }, Range { { 529, 280, 80, 80 }, -5.0, 5.0 },
                               Range { { 29, 76, 174, 174 }, 0.0, 10.0 }, Range { { 597, 76, 174, 174 }, 0.0, 10.0 } })
    {
        auto* slider = editor.sliderAt (range.bounds);
        ASSERT_NE (slider, nullptr);
        EXPECT_DOUBLE_EQ (slider->getMinimum(), range.start);
        EXPECT_DOUBLE_EQ (slider->getMaximum(), range.end);
        EXPECT_DOUBLE_EQ (slider->getInterval(), 0.5);
    }
}

TEST (EqualiserEditor, KnobsFollowTheParametersBothWays)
{
    auto eq = createPlugin();
    setParameter (*eq, "650_Hz", -2.5f);
    EditorHandle editor (*eq);
    EXPECT_EQ (shownText (*editor.sliderAt ({ 445, 280, 80, 80 })), "-2.5 dB");

    // Host automation moves the knob (the attachment follows at once on the message thread).
    setParameter (*eq, "midAir", 7.5f);
    EXPECT_DOUBLE_EQ (editor.sliderAt ({ 29, 76, 174, 174 })->getValue(), 7.5);

    // Typed text lands on the parameter's grid and inside its range.
    typeInto (*editor.sliderAt ({ 597, 76, 174, 174 }), "3.7");
    EXPECT_FLOAT_EQ (parameterValue (*eq, "highAir"), 3.5f);
    typeInto (*editor.sliderAt ({ 191, 280, 80, 80 }), "-9");
    EXPECT_FLOAT_EQ (parameterValue (*eq, "sub"), -5.0f);
}
