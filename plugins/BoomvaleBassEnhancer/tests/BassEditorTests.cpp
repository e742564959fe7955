#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    struct Knob { const char* id; juce::Rectangle<int> bounds; const char* defaultText; double minimum, maximum; };

    const std::vector<Knob> knobs {
        { "intensity", { 431, 146, 170, 170 }, "50.00 %", 0.0, 100.0 },
        { "freq", { 345, 239, 80, 80 }, "80.00 Hz", 30.0, 300.0 },
        { "gain", { 608, 239, 80, 80 }, "0.00 dB", -24.0, 0.0 },
    };
}

TEST (BassEditor, KnobsSitOnTheSkinWithTheirRangesAndTexts)
{
    auto exciter = createPlugin();
    EditorHandle editor (*exciter);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 400);

    const auto sliders = editor.find<juce::Slider>();
    ASSERT_EQ (sliders.size(), knobs.size());
    for (size_t i = 0; i < knobs.size(); ++i)
    {
        SCOPED_TRACE (knobs[i].id);
        EXPECT_EQ (sliders[i]->getBounds(), knobs[i].bounds);
        EXPECT_EQ (sliders[i]->getSliderStyle(), juce::Slider::RotaryVerticalDrag);
        EXPECT_EQ (sliders[i]->getTextBoxPosition(), juce::Slider::TextBoxAbove);
        EXPECT_TRUE (sliders[i]->isTextBoxEditable());
        EXPECT_EQ (sliders[i]->getTextFromValue (sliders[i]->getValue()), knobs[i].defaultText);
        EXPECT_DOUBLE_EQ (sliders[i]->getMinimum(), knobs[i].minimum);
        EXPECT_DOUBLE_EQ (sliders[i]->getMaximum(), knobs[i].maximum);
    }
}

TEST (BassEditor, KnobsFollowAutomationAndReopen)
{
    auto exciter = createPlugin();
    {
        EditorHandle first (*exciter);
        setParameter (*exciter, "freq", 150.0f);
        EXPECT_DOUBLE_EQ (first.sliderAt (knobs[1].bounds)->getValue(), 150.0);
    }

    setParameter (*exciter, "gain", -12.5f);
    EditorHandle second (*exciter);
    auto* gain = second.sliderAt (knobs[2].bounds);
    EXPECT_EQ (gain->getTextFromValue (gain->getValue()), "-12.50 dB");
}
