/*
 * Opens the editor on a fresh plugin and checks its size, knob bounds, default texts and text
 * entry.
 */
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

TEST (FormantFilterEditor, KnobsOpenWithTheirDefaultTexts)
{
    auto filter = createPlugin();
    EditorHandle editor (*filter);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 400);

    // The texts show the defaults: width carries no unit, and a zero value drops its decimals.
    expectKnobs (*filter, editor, {
        { "width", { 79, 82, 174, 174 }, "5.00" },
        { "mix", { 548, 82, 174, 174 }, "100.00 %" },
        { "input", { 121, 292, 80, 80 }, "0 dB" },
        { "aVowel", { 241, 292, 80, 80 }, "0 %" },
        { "eeVowel", { 360, 292, 80, 80 }, "0 %" },
        { "uVowel", { 480, 292, 80, 80 }, "0 %" },
        { "output", { 599, 292, 80, 80 }, "0 dB" },
    });

    // 80 by 20 text boxes without a visible outline.
    for (auto* slider : editor.find<juce::Slider>())
    {
        EXPECT_EQ (slider->getTextBoxWidth(), 80);
        EXPECT_EQ (slider->getTextBoxHeight(), 20);
        // White with alpha 0, compared as a whole ARGB value, so another transparent colour would
        // fail too.
        EXPECT_EQ (slider->findColour (juce::Slider::textBoxOutlineColourId).getARGB(), 0x00FFFFFFu);
    }
}

TEST (FormantFilterEditor, TypedWidthBeyondTheRangeStopsAtItsEnd)
{
    auto filter = createPlugin();
    EditorHandle editor (*filter);
    auto* width = editor.sliderAt ({ 79, 82, 174, 174 });
    ASSERT_NE (width, nullptr);

    // Width ends at 10, so 12 must arrive at the parameter as 10, neither refused nor passed on as
    // typed.
    typeInto (*width, "12");
    EXPECT_FLOAT_EQ (parameterValue (*filter, "width"), 10.0f);
}
