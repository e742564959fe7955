/*
 * Opens the editor on a real plugin instance and checks knob placement, shown texts and typed
 * input. Sliders are found by their bounds, so a moved knob fails these tests too.
 */
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    // The order matters: the tests below index this list, with 0 for air, 1 for freq and 2 for
    // gain.
    const std::vector<ExpectedKnob> knobs {
        { "air", { 431, 146, 170, 170 }, "50.00 %" },
        { "freq", { 345, 239, 80, 80 }, "8.00 kHz" },
        { "gain", { 608, 239, 80, 80 }, "0 dB" },
    };
}

TEST (AirEditor, KnobsSitOnTheSkinWithTheirTexts)
{
    auto exciter = createPlugin();
    EditorHandle editor (*exciter);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 400);

    expectKnobs (*exciter, editor, knobs);
    // The parameter's text already ends in " kHz", so a suffix would show the unit twice.
    EXPECT_EQ (editor.sliderAt (knobs[1].bounds)->getTextValueSuffix(), "");
}

TEST (AirEditor, TypedTextReachesTheParameters)
{
    auto exciter = createPlugin();
    EditorHandle editor (*exciter);

    struct Typing { size_t knob; const char* text; float expected; };
    // Bare numbers for freq are kilohertz: "10" gives 10000, while "5" means 5000 and is raised to
    // the range's minimum of 6000.
    const std::vector<Typing> cases {
        { 1, "9.50 kHz", 9500.0f },
        { 1, "10", 10000.0f },
        { 1, "5", 6000.0f },
        { 0, "75 %", 75.0f },
        { 2, "-6 dB", -6.0f },
    };

    for (const auto& c : cases)
    {
        auto* slider = editor.sliderAt (knobs[c.knob].bounds);
        ASSERT_NE (slider, nullptr);
        typeInto (*slider, c.text);
        EXPECT_NEAR (parameterValue (*exciter, knobs[c.knob].id), c.expected, 1.0e-3f) << c.text;
    }
}

TEST (AirEditor, ReopenedEditorShowsTheCurrentValues)
{
    auto exciter = createPlugin();
    {
        // Opened and closed at once, so the value below changes while no editor exists.
        EditorHandle editor (*exciter);
    }
    setParameter (*exciter, "freq", 12345.67f);

    EditorHandle editor (*exciter);
    auto* freq = editor.sliderAt (knobs[1].bounds);
    EXPECT_EQ (shownText (*freq), "12.35 kHz");
}
