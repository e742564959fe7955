#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

TEST (EqualiserEditor, KnobsSitOnTheSkinWithTheirRanges)
{
    struct Knob { const char* id; juce::Rectangle<int> bounds; double start, end; };
    const std::vector<Knob> knobs {
        { "sub", { 191, 280, 80, 80 }, -5.0, 5.0 },
        { "40_Hz", { 275, 280, 80, 80 }, -5.0, 5.0 },
        { "160_Hz", { 360, 280, 80, 80 }, -5.0, 5.0 },
        { "650_Hz", { 445, 280, 80, 80 }, -5.0, 5.0 },
        { "2_5_kHz", { 529, 280, 80, 80 }, -5.0, 5.0 },
        { "midAir", { 29, 76, 174, 174 }, 0.0, 10.0 },
        { "highAir", { 597, 76, 174, 174 }, 0.0, 10.0 },
    };

    auto eq = createPlugin();
    setParameter (*eq, "650_Hz", -2.5f);
    EditorHandle editor (*eq);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 400);

    const auto sliders = editor.find<juce::Slider>();
    ASSERT_EQ (sliders.size(), knobs.size());

    for (size_t i = 0; i < knobs.size(); ++i)
    {
        auto* slider = sliders[i];
        SCOPED_TRACE (knobs[i].id);
        EXPECT_EQ (slider->getBounds(), knobs[i].bounds);
        EXPECT_EQ (slider->getSliderStyle(), juce::Slider::RotaryVerticalDrag);
        EXPECT_EQ (slider->getTextBoxPosition(), juce::Slider::TextBoxAbove);
        EXPECT_TRUE (slider->isTextBoxEditable());
        EXPECT_DOUBLE_EQ (slider->getMinimum(), knobs[i].start);
        EXPECT_DOUBLE_EQ (slider->getMaximum(), knobs[i].end);
        EXPECT_DOUBLE_EQ (slider->getInterval(), 0.5);
        EXPECT_EQ (slider->getTextFromValue (slider->getValue()),
                   juce::String (knobs[i].id) == "650_Hz" ? "-2.5 dB" : "0.0 dB");
    }

    // Host automation moves the knob (the attachment follows at once on the message thread).
    setParameter (*eq, "midAir", 7.5f);
    EXPECT_DOUBLE_EQ (editor.sliderAt ({ 29, 76, 174, 174 })->getValue(), 7.5);
}
