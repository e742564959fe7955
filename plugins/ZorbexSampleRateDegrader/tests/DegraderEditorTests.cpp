/*
 * Opens the plug-in's editor and checks what it draws and what it passes to the parameter. Knob
 * and label are looked up by their exact bounds, so a change to the editor's layout has to be made
 * here too. One test looks at the controls and the drawn dot, the other follows values from label
 * to parameter and back.
 */
#include "tests/support/PluginTestSupport.h"
#include "widgets/RotaryDotSlider.h"
#include "widgets/ValueLabel.h"

using namespace mg::test;

namespace
{
    const juce::Rectangle<int> knobBounds { 357, 135, 157, 157 }, labelBounds { 400, 110, 72, 16 };

    juce::Label* degradeLabel (const EditorHandle& editor)
    {
        for (auto* label : editor.find<juce::Label>())
            if (label->getBounds() == labelBounds)
                return label;
        return nullptr;
    }
}

TEST (DegraderEditor, KnobAndLabelSitOverTheSkin)
{
    // Read before the first editor exists, to compare with after the last one has closed.
    const auto defaultThumb = juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::Slider::thumbColourId);
    auto degrader = createPlugin();

    for (int round = 0; round < 2; ++round)   // closing and reopening leaves nothing dangling
    {
        EditorHandle editor (*degrader);
        EXPECT_EQ (editor->getWidth(), 600);
        EXPECT_EQ (editor->getHeight(), 400);

        auto* knob = editor.sliderAt (knobBounds);
        ASSERT_NE (knob, nullptr);
        EXPECT_EQ (knob->getSliderStyle(), juce::Slider::RotaryVerticalDrag);
        EXPECT_EQ (knob->getTextBoxPosition(), juce::Slider::NoTextBox);
        // The slider attachment takes this value from the parameter's default.
        EXPECT_DOUBLE_EQ (knob->getDoubleClickReturnValue(), 100.0);
        auto* look = dynamic_cast<RotaryDotSlider*> (&knob->getLookAndFeel());
        ASSERT_NE (look, nullptr);

        auto* label = degradeLabel (editor);
        ASSERT_NE (label, nullptr);
        EXPECT_EQ (label->getText(), "100.0 %");
        EXPECT_NE (dynamic_cast<ValueLabel*> (&label->getLookAndFeel()), nullptr);
        EXPECT_TRUE (label->isEditableOnSingleClick());

        // At 100 the white dot sits at the end of its travel (about five o'clock) over the skin.
        const auto image = editor.snapshot ("Zorbex Sample Rate Degrader (editor).png");
        // These angles are JUCE's default rotary range, clockwise from twelve o'clock. Position
        // 1.0 is its end: 2.8 pi is one full turn and 144 degrees.
        const auto geometry = look->geometry (0, 0, 157, 157, 1.0f, juce::MathConstants<float>::pi * 1.2f,
                                              juce::MathConstants<float>::pi * 2.8f);
        EXPECT_NEAR (geometry.arcRadius, 57.51f, 1.0e-3f);
        // Half of 157 is 78.5, so the dot must lie right of the knob's centre and below it.
        EXPECT_GT (geometry.dotCentre.x, 78.5f);
        EXPECT_GT (geometry.dotCentre.y, 78.5f);
        // The geometry counts from the knob's corner and the image from the editor's, hence the
        // shift.
        const auto dot = geometry.dotCentre + knobBounds.getPosition().toFloat();
        EXPECT_EQ (image.getPixelAt (juce::roundToInt (dot.x), juce::roundToInt (dot.y)).getARGB(), 0xFFFFFFFFu);
    }

    // The editor sets no colour on JUCE's default look.
    EXPECT_EQ (juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::Slider::thumbColourId), defaultThumb);
}

TEST (DegraderEditor, TypedPercentagesReachTheParameter)
{
    auto degrader = createPlugin();
    EditorHandle editor (*degrader);
    auto* label = degradeLabel (editor);
    ASSERT_NE (label, nullptr);

    struct Typing { const char* text; float value; const char* shown; };
    // The cases run in order on one editor, each from the value the last one left. "nan" and "-7"
    // keep their text only because "abc" has already brought the parameter to 1. The 0.1 step
    // rounds 12.34 to 12.3 and 99.96 to 100.
    const std::vector<Typing> cases {
        { "50", 50.0f, "50.0 %" },
        { "25 %", 25.0f, "25.0 %" },
        { "12.34", 12.3f, "12.3 %" },
        { "150", 100.0f, "100.0 %" },
        { "abc", 1.0f, "1.0 %" },
        { "nan", 1.0f, "nan" },          // reads 0, limited to 1 which it already is: the text stays
        { "-7", 1.0f, "-7" },
        { "99.96", 100.0f, "100.0 %" },
    };

    for (const auto& c : cases)
    {
        // The synchronous notification runs the label's listeners inside this call, so the
        // parameter can be read straight after.
        label->setText (c.text, juce::sendNotificationSync);
        EXPECT_NEAR (parameterValue (*degrader, "degrade"), c.value, 1.0e-4f) << c.text;
        EXPECT_EQ (label->getText(), c.shown) << c.text;
    }

    setParameter (*degrader, "degrade", 42.0f);
    EXPECT_EQ (label->getText(), "42.0 %");

    auto* knob = editor.sliderAt (knobBounds);
    knob->setValue (knob->getDoubleClickReturnValue(), juce::sendNotificationSync);
    EXPECT_NEAR (parameterValue (*degrader, "degrade"), 100.0f, 1.0e-4f);
    EXPECT_EQ (label->getText(), "100.0 %");
}
