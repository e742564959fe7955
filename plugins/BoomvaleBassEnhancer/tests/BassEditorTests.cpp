/*
 * Checks the editor through its visible knobs: window size, position, text and range, and that
 * they follow parameter changes. Knobs are found by their bounds, so the table must match the
 * editor's resized().
 */
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    const std::vector<ExpectedKnob> knobs {
        { "intensity", { 431, 146, 170, 170 }, "50.00 %" },
        { "freq", { 345, 239, 80, 80 }, "80.00 Hz" },
        { "gain", { 608, 239, 80, 80 }, "0.00 dB" },
    };
}

TEST (BassEditor, KnobsSitOnTheSkinWithTheirRangesAndTexts)
{
    auto exciter = createPlugin();
    EditorHandle editor (*exciter);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 400);

    expectKnobs (*exciter, editor, knobs);

    struct Range { size_t knob; double minimum, maximum; };
    // The first number is an index into the knob table: 0 is intensity, 1 is freq and 2 is gain.
    for (const auto& r : { Range { 0, 0.0, 100.0 }, Range { 1, 30.0, 300.0 }, Range { 2, -24.0, 0.0 } })
    {
        EXPECT_DOUBLE_EQ (editor.sliderAt (knobs[r.knob].bounds)->getMinimum(), r.minimum) << knobs[r.knob].id;
        EXPECT_DOUBLE_EQ (editor.sliderAt (knobs[r.knob].bounds)->getMaximum(), r.maximum) << knobs[r.knob].id;
    }
}

TEST (BassEditor, KnobsFollowAutomationAndReopen)
{
    auto exciter = createPlugin();
    {
        // The inner scope closes the first editor before the gain changes.
        EditorHandle first (*exciter);
        setParameter (*exciter, "freq", 150.0f);
        EXPECT_DOUBLE_EQ (first.sliderAt (knobs[1].bounds)->getValue(), 150.0);
    }

    setParameter (*exciter, "gain", -12.5f);
    // The gain was set with no editor open, so the new knob must pick up -12.5 from the parameter
    // itself.
    EditorHandle second (*exciter);
    auto* gain = second.sliderAt (knobs[2].bounds);
    EXPECT_EQ (shownText (*gain), "-12.50 dB");
}
