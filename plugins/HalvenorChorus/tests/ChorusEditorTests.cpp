/*
 * Opens the chorus editor on a real plugin instance and checks it from the outside: where the
 * knobs sit, what their text boxes show, and how typing or a reset value reaches the parameters.
 * One table of expected knobs serves both the layout test and the lookup of sliders by position.
 */
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    // The texts are those of the default values: a zero shows as a bare 0, other values with two
    // decimals.
    const std::vector<ExpectedKnob> knobs {
        { "rate", { 241, 292, 80, 80 }, "0.60 Hz" },
        { "depth", { 79, 82, 174, 174 }, "30.00 %" },
        { "delay", { 360, 292, 80, 80 }, "20.00 ms" },
        { "feedback", { 480, 292, 80, 80 }, "0 %" },
        { "mix", { 548, 82, 174, 174 }, "50.00 %" },
        { "input", { 121, 292, 80, 80 }, "0 dB" },
        { "output", { 599, 292, 80, 80 }, "0 dB" },
    };

    const ExpectedKnob& knob (const juce::String& id)
    {
        // The result is dereferenced unchecked, so the id must be in the table.
        return *std::find_if (knobs.begin(), knobs.end(), [&] (auto& k) { return k.id == id; });
    }
}

TEST (ChorusEditor, KnobsSitOnTheSkinWithTheirTexts)
{
    auto chorus = createPlugin();
    EditorHandle editor (*chorus);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 400);
    expectKnobs (*chorus, editor, knobs);

    auto& lookAndFeel = juce::LookAndFeel::getDefaultLookAndFeel();
    // The knob colours are looked up in the shared default look-and-feel. An alpha of 00 hides
    // both arcs and leaves the white thumb over the skin.
    EXPECT_EQ (lookAndFeel.findColour (juce::Slider::thumbColourId).getARGB(), 0xFFFFFFFFu);
    EXPECT_EQ (lookAndFeel.findColour (juce::Slider::rotarySliderOutlineColourId).getARGB(), 0x00FFFFFFu);
    EXPECT_EQ (lookAndFeel.findColour (juce::Slider::rotarySliderFillColourId).getARGB(), 0x00FFFFFFu);
}

TEST (ChorusEditor, TypedTextReachesTheParameters)
{
    auto chorus = createPlugin();
    EditorHandle editor (*chorus);

    struct Typing { const char* id; const char* text; float expected; };
    // Text without a number reads as 0, which lies inside the feedback range.
    const std::vector<Typing> cases {
        { "rate", "3", 3.0f },
        { "delay", "9", 10.0f },         // below the range: its start
        { "mix", "75 %", 75.0f },        // the suffix is the slider's own
        { "input", "-6 dB", -6.0f },
        { "feedback", "nonsense", 0.0f },
    };

    for (const auto& c : cases)
    {
        // Sliders are found by their bounds, so moving a knob means updating the table too.
        auto* slider = editor.sliderAt (knob (c.id).bounds);
        ASSERT_NE (slider, nullptr) << c.id;
        typeInto (*slider, c.text);
        EXPECT_NEAR (parameterValue (*chorus, c.id), c.expected, 1.0e-4f) << c.id << " <- " << c.text;
    }
}

TEST (ChorusEditor, DoubleClickReturnsToTheDefault)
{
    auto chorus = createPlugin();
    // Moved away from the default first, so that the return to 30 is a real change.
    setParameter (*chorus, "depth", 80.0f);
    EditorHandle editor (*chorus);
    auto* depth = editor.sliderAt ({ 79, 82, 174, 174 });
    ASSERT_NE (depth, nullptr);
    EXPECT_TRUE (depth->isDoubleClickReturnEnabled());
    EXPECT_DOUBLE_EQ (depth->getDoubleClickReturnValue(), 30.0);

    // Applies the return value directly instead of simulating a mouse event. The synchronous
    // notification lets the attachment update the parameter before the next line reads it.
    depth->setValue (depth->getDoubleClickReturnValue(), juce::sendNotificationSync);
    EXPECT_NEAR (parameterValue (*chorus, "depth"), 30.0f, 1.0e-4f);
}
