/*
 * Opens the bitcrusher's editor and checks its size, the bounds and texts of its knobs, and that
 * typed text sets the parameters within their ranges.
 */
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    // The typing cases refer to these entries by index, so the order matters: 0 is crush, 1 volume
    // and 2 mix.
    const std::vector<ExpectedKnob> knobs {
        { "bitDepthCrush", { 45, 120, 210, 210 }, "0.00 %" },
        { "bitCrushGain", { 543, 176, 96, 96 }, "0.00 dB" },
        { "bitCrushMix", { 658, 176, 96, 96 }, "100.00 %" },
    };
}

TEST (BitcrusherEditor, KnobsSitOnTheSkinWithTheirTexts)
{
    auto crusher = createPlugin();
    EditorHandle editor (*crusher);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 500);

    expectKnobs (*crusher, editor, knobs);
}

TEST (BitcrusherEditor, TypedTextReachesTheParameters)
{
    auto crusher = createPlugin();
    EditorHandle editor (*crusher);

    struct Typing { size_t knob; const char* text; float expected; };
    // The order matters as well. The volume is first driven to 24, so the final 0 must come from
    // the typed "-3 dB" and not from the default, which is also 0.
    const std::vector<Typing> cases {
        { 1, "30", 24.0f },          // beyond the range: its end
        { 0, "50 %", 50.0f },
        { 2, "12.5", 12.5f },
        { 1, "-3 dB", 0.0f },        // below the range: its start
    };

    for (const auto& c : cases)
    {
        auto* slider = editor.sliderAt (knobs[c.knob].bounds);
        ASSERT_NE (slider, nullptr);
        typeInto (*slider, c.text);
        EXPECT_NEAR (parameterValue (*crusher, knobs[c.knob].id), c.expected, 1.0e-4f) << c.text;
    }
}
