/*
 * Opens the clipper's editor and checks it from the outside: its size, the place and text of each
 * knob, and the way typed text arrives at the parameters. Sliders are found by their bounds, so
 * the table of knobs serves both as expectation and as lookup key.
 */
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    // The tests address these entries by position, for instance slope as 2 and oversampling as 3,
    // so the order must stay.
    const std::vector<ExpectedKnob> knobs {
        { "gain", { 40, 85, 174, 174 }, "0 dB" },
        { "output", { 590, 85, 174, 174 }, "0 dB" },
        { "slope", { 269, 280, 80, 80 }, "0.50" },
        { "oversampling", { 451, 280, 80, 80 }, "OFF" },
    };
}

TEST (ClipperEditor, KnobsSitOnTheSkinWithTheirTexts)
{
    auto clipper = createPlugin();
    EditorHandle editor (*clipper);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 400);

    expectKnobs (*clipper, editor, knobs);

    auto* slope = editor.sliderAt (knobs[2].bounds);
    auto* oversampling = editor.sliderAt (knobs[3].bounds);
    ASSERT_TRUE (slope != nullptr && oversampling != nullptr);
    EXPECT_EQ (oversampling->getInterval(), 1.0);
    EXPECT_EQ (oversampling->getTextFromValue (4.0), "16x");
    EXPECT_EQ (slope->getTextFromValue (1.0), "HARD");
    EXPECT_EQ (slope->getTextFromValue (0.0), "SOFT");
}

TEST (ClipperEditor, TypedTextReachesTheParameters)
{
    auto clipper = createPlugin();
    EditorHandle editor (*clipper);

    struct Typing { size_t knob; const char* text; float expected; };
    const std::vector<Typing> cases {
        { 2, "HARD", 1.0f },
        { 2, "SOFT", 0.0f },
        { 3, "8x", 3.0f },
        { 3, "OFF", 0.0f },
        { 0, "-6 dB", -6.0f },
        { 1, "12", 6.0f },       // above the range: its end
    };

    // All cases share one editor and run in order. "OFF" follows "8x", so the expected 0 must come
    // from the typed text and not from the parameter's default.
    for (const auto& c : cases)
    {
        auto* slider = editor.sliderAt (knobs[c.knob].bounds);
        ASSERT_NE (slider, nullptr);
        typeInto (*slider, c.text);
        EXPECT_NEAR (parameterValue (*clipper, knobs[c.knob].id), c.expected, 1.0e-4f) << c.text;
    }
}
