#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    struct Knob { const char* id; juce::Rectangle<int> bounds; const char* defaultText; };

    const std::vector<Knob> knobs {
        { "width", { 79, 82, 174, 174 }, "5.00" },
        { "mix", { 548, 82, 174, 174 }, "100.00 %" },
        { "input", { 121, 292, 80, 80 }, "0 dB" },
        { "aVowel", { 241, 292, 80, 80 }, "0 %" },
        { "eeVowel", { 360, 292, 80, 80 }, "0 %" },
        { "uVowel", { 480, 292, 80, 80 }, "0 %" },
        { "output", { 599, 292, 80, 80 }, "0 dB" },
    };
}

TEST (FormantFilterEditor, KnobsOpenWithTheirDefaultTexts)
{
    auto filter = createPlugin();
    EditorHandle editor (*filter);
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
        EXPECT_EQ (slider->getTextBoxWidth(), 80);
        EXPECT_EQ (slider->getTextBoxHeight(), 20);
        EXPECT_EQ (slider->findColour (juce::Slider::textBoxOutlineColourId).getARGB(), 0x00FFFFFFu);
        EXPECT_EQ (slider->getTextFromValue (slider->getValue()), knobs[i].defaultText);
    }
}

TEST (FormantFilterEditor, TypedWidthBeyondTheRangeStopsAtItsEnd)
{
    auto filter = createPlugin();
    EditorHandle editor (*filter);
    auto* width = editor.sliderAt ({ 79, 82, 174, 174 });
    ASSERT_NE (width, nullptr);

    for (auto* child : width->getChildren())
        if (auto* box = dynamic_cast<juce::Label*> (child))
            box->setText ("12", juce::sendNotificationSync);

    EXPECT_FLOAT_EQ (parameterValue (*filter, "width"), 10.0f);
}
