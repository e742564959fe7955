/*
 * Checks the saturation editor through a real plugin instance: the size, the place and first text
 * of each knob, and the way typed text ends up in the parameters. Both tests use the same knob
 * table.
 */
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    const std::vector<ExpectedKnob> knobs {
        { "input", { 473, 59, 230, 230 }, "0.00 dB", juce::Slider::TextBoxRight },
        { "compMix", { 434, 249, 135, 135 }, "1.00", juce::Slider::TextBoxRight },
        { "output", { 607, 249, 135, 135 }, "0.00 dB", juce::Slider::TextBoxRight },
    };
}

TEST (SaturationEditor, KnobsWithTheirValueBoxesAtTheRight)
{
    auto saturation = createPlugin();
    EditorHandle editor (*saturation);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 400);

    expectKnobs (*saturation, editor, knobs);
    for (auto* slider : editor.find<juce::Slider>())
    {
        EXPECT_EQ (slider->getTextBoxWidth(), 80);
        EXPECT_EQ (slider->getTextBoxHeight(), 20);
    }
}

TEST (SaturationEditor, TypedTextReachesTheParameters)
{
    auto saturation = createPlugin();
    EditorHandle editor (*saturation);

    struct Typing { size_t knob; const char* text; float expected; };
    // The first number is an index into the knob table. All cases share one editor and run in
    // order: the output stands at -12 when "nan" is typed, so reading 0 shows that the text was
    // taken as 0 and not ignored.
    const std::vector<Typing> cases {
        { 0, "40", 30.0f },          // beyond the range: its end
        { 0, "7.5 dB", 7.5f },
        { 1, "0.25", 0.25f },
        { 2, "-12 dB", -12.0f },
        { 2, "nan", 0.0f },          // not a number reads as 0
    };

    for (const auto& c : cases)
    {
        auto* slider = editor.sliderAt (knobs[c.knob].bounds);
        // An assertion, not an expectation, since the next line dereferences the slider.
        ASSERT_NE (slider, nullptr);
        typeInto (*slider, c.text);
        EXPECT_NEAR (parameterValue (*saturation, knobs[c.knob].id), c.expected, 1.0e-4f) << c.text;
    }
}
