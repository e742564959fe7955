#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    struct Knob { const char* id; juce::Rectangle<int> bounds; const char* defaultText; };

    const std::vector<Knob> knobs {
        { "bitDepthCrush", { 45, 120, 210, 210 }, "0.00 %" },
        { "bitCrushGain", { 543, 176, 96, 96 }, "0.00 dB" },
        { "bitCrushMix", { 658, 176, 96, 96 }, "100.00 %" },
    };

    void type (juce::Slider& slider, const juce::String& text)
    {
        for (auto* child : slider.getChildren())
            if (auto* box = dynamic_cast<juce::Label*> (child))
                box->setText (text, juce::sendNotificationSync);
    }
}

TEST (BitcrusherEditor, KnobsSitOnTheSkinWithTheirTexts)
{
    auto crusher = createPlugin();
    EditorHandle editor (*crusher);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 500);

    const auto sliders = editor.find<juce::Slider>();
    ASSERT_EQ (sliders.size(), knobs.size());

    for (size_t i = 0; i < knobs.size(); ++i)
    {
        SCOPED_TRACE (knobs[i].id);
        auto* slider = sliders[i];
        EXPECT_EQ (slider->getBounds(), knobs[i].bounds);
        EXPECT_EQ (slider->getSliderStyle(), juce::Slider::RotaryVerticalDrag);
        EXPECT_EQ (slider->getTextBoxPosition(), juce::Slider::TextBoxAbove);
        EXPECT_TRUE (slider->isTextBoxEditable());
        EXPECT_EQ (slider->getTextFromValue (slider->getValue()), knobs[i].defaultText);
    }
}

TEST (BitcrusherEditor, TypedTextReachesTheParameters)
{
    auto crusher = createPlugin();
    EditorHandle editor (*crusher);

    struct Typing { size_t knob; const char* text; float expected; };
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
        type (*slider, c.text);
        EXPECT_NEAR (parameterValue (*crusher, knobs[c.knob].id), c.expected, 1.0e-4f) << c.text;
    }
}
