#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    struct Knob { const char* id; juce::Rectangle<int> bounds; const char* defaultText; };

    const std::vector<Knob> knobs {
        { "input", { 473, 59, 230, 230 }, "0.00 dB" },
        { "compMix", { 434, 249, 135, 135 }, "1.00" },
        { "output", { 607, 249, 135, 135 }, "0.00 dB" },
    };

    void type (juce::Slider& slider, const juce::String& text)
    {
        for (auto* child : slider.getChildren())
            if (auto* box = dynamic_cast<juce::Label*> (child))
                box->setText (text, juce::sendNotificationSync);
    }
}

TEST (SaturationEditor, KnobsWithTheirValueBoxesAtTheRight)
{
    auto saturation = createPlugin();
    EditorHandle editor (*saturation);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 400);

    const auto sliders = editor.find<juce::Slider>();
    ASSERT_EQ (sliders.size(), knobs.size());

    for (size_t i = 0; i < knobs.size(); ++i)
    {
        SCOPED_TRACE (knobs[i].id);
        auto* slider = sliders[i];
        EXPECT_EQ (slider->getBounds(), knobs[i].bounds);
        EXPECT_EQ (slider->getSliderStyle(), juce::Slider::RotaryVerticalDrag);
        EXPECT_EQ (slider->getTextBoxPosition(), juce::Slider::TextBoxRight);
        EXPECT_EQ (slider->getTextBoxWidth(), 80);
        EXPECT_EQ (slider->getTextBoxHeight(), 20);
        EXPECT_TRUE (slider->isTextBoxEditable());
        EXPECT_EQ (slider->getTextFromValue (slider->getValue()), knobs[i].defaultText);
    }
}

TEST (SaturationEditor, TypedTextReachesTheParameters)
{
    auto saturation = createPlugin();
    EditorHandle editor (*saturation);

    struct Typing { size_t knob; const char* text; float expected; };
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
        ASSERT_NE (slider, nullptr);
        type (*slider, c.text);
        EXPECT_NEAR (parameterValue (*saturation, knobs[c.knob].id), c.expected, 1.0e-4f) << c.text;
    }
}
