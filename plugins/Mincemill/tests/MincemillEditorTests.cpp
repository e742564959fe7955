/*
 * Tests the editor on a plugin instance, without a window. One table lists each control's
 * parameter ID, position, font height and default text; its order must be that of the sliders and
 * labels in the editor, since the tests pair them by index. Typing is simulated by setting a
 * label's text and calling its hide callback, after which the parameter and the label are read
 * back. Further tests check the thumb's geometry by numbers and its pixels in a rendered image.
 */
#include "frame/dsp/NoteLengths.h"
#include "source/PluginEditor.h"
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;
using Editor = MincemillAudioProcessorEditor;

namespace
{
    struct Control { const char* id; juce::Rectangle<int> knob, label; bool large; float fontHeight; const char* defaultText; };

    const std::vector<Control> controls {
        { "time", { 229, 146, 193, 193 }, { 290, 110, 69, 27 }, true, 25.0f, "1/8" },
        { "input", { 71, 408, 55, 55 }, { 69, 385, 60, 21 }, false, 13.0f, "0 dB" },
        { "mix", { 297, 408, 55, 55 }, { 295, 385, 60, 21 }, false, 13.0f, "100.00 %" },
        { "output", { 524, 408, 55, 55 }, { 522, 385, 60, 21 }, false, 13.0f, "0 dB" },
    };

    juce::Label& labelOf (EditorHandle& editor, const char* id)
    {
        // Relies on the labels coming back in the table's order, which is the order the editor's
        // constructor adds them in. An unknown ID throws, so a misspelt one cannot pick a wrong
        // label.
        const auto labels = editor.find<juce::Label>();
        for (size_t i = 0; i < controls.size(); ++i)
            if (juce::String (controls[i].id) == id)
                return *labels.at (i);
        throw std::invalid_argument (id);
    }

    /** What a label does when the user leaves its text editor: confirming (return, or a click
        elsewhere) first takes the typed text, escape keeps the previous one; then the editor's
        hide callback runs. (Opening the text editor itself takes the keyboard focus, which needs a
        window on a display; these tests run without one.) */
    void type (juce::Label& label, const juce::String& text, bool confirm = true)
    {
        if (confirm)
            label.setText (text, juce::dontSendNotification);

        // Calling an empty std::function would throw. A failed ASSERT_TRUE leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE (label.onEditorHide != nullptr);
        label.onEditorHide();
    }

    template <typename LookAndFeel>
    bool uses (juce::Component& component)
    {
        return dynamic_cast<LookAndFeel*> (&component.getLookAndFeel()) != nullptr;
    }
}

TEST (MincemillEditor, ControlsSitWhereTheSkinHasThem)
{
    auto gate = createPlugin();
    EditorHandle editor (*gate);
    EXPECT_EQ (editor->getWidth(), 650);
    EXPECT_EQ (editor->getHeight(), 500);

    std::vector<ExpectedKnob> knobs;
    for (const auto& c : controls)
        knobs.push_back ({ c.id, c.knob, {}, juce::Slider::NoTextBox });
    expectKnobs (*gate, editor, knobs);

    const auto sliders = editor.find<juce::Slider>();
    const auto labels = editor.find<juce::Label>();
    // Stops the test if a control is missing or extra, as the loop below indexes both lists by the
    // table.
    ASSERT_EQ (sliders.size(), controls.size());
    ASSERT_EQ (labels.size(), controls.size());

    for (size_t i = 0; i < controls.size(); ++i)
    {
        const auto& c = controls[i];
        SCOPED_TRACE (c.id);
        auto& knob = *sliders[i];
        auto& label = *labels[i];

        EXPECT_EQ (c.large ? uses<Editor::LargeSliderLookAndFeel> (knob) : uses<Editor::SmallSliderLookAndFeel> (knob), true);
        EXPECT_EQ (knob.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));

        EXPECT_EQ (label.getBounds(), c.label);
        EXPECT_EQ (label.getText(), c.defaultText);
        EXPECT_FLOAT_EQ (label.getFont().getHeight(), c.fontHeight);
        EXPECT_EQ (label.getFont().getTypefaceName(), "DM Sans");
        EXPECT_EQ (label.getJustificationType(), juce::Justification::centred);
        EXPECT_TRUE (label.isEditableOnSingleClick());
        EXPECT_FALSE (label.isEditableOnDoubleClick());
        EXPECT_EQ (c.large ? uses<Editor::LargeLabelLookAndFeel> (label) : uses<Editor::SmallLabelLookAndFeel> (label), true);
        EXPECT_EQ (label.findColour (juce::Label::textColourId).getARGB(), 0xFFFFFFFFu);
        // Alpha 00 in ARGB: nothing is painted behind the text, so the skin shows through.
        EXPECT_EQ (label.findColour (juce::Label::backgroundColourId).getARGB(), 0x00FFFFFFu);
        EXPECT_EQ (label.findColour (juce::Label::outlineColourId).getARGB(), 0x00FFFFFFu);
    }

    // The time knob steps through the twenty note values.
    EXPECT_EQ (sliders[0]->getMinimum(), 0.0);
    EXPECT_EQ (sliders[0]->getMaximum(), 19.0);
    EXPECT_EQ (sliders[0]->getInterval(), 1.0);
}

TEST (MincemillEditor, TypedTextSetsTheParameterAndTheLabelShowsWhatItTook)
{
    struct Typing { const char* id; const char* text; float value; const char* shown; };
    const std::vector<Typing> cases {
        { "time", "1/4", 13.0f, "1/4" },
        { "time", "2 BARS", 19.0f, "2 BARS" },
        { "time", "1/4 ", 10.0f, "1/8" },        // names match exactly: no trimming...
        { "time", "1 bar", 10.0f, "1/8" },       // ...and letter case counts
        { "input", "-6", -6.0f, "-6.00 dB" },
        { "output", "40", 24.0f, "24.00 dB" },   // limited to the range
        { "mix", "33.333 %", 33.33f, "33.33 %" },   // snapped to hundredths
        { "input", "loud", 0.0f, "0 dB" },       // no number reads as 0
        { "output", "1e999", 0.0f, "0 dB" },     // nor does one out of float range
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.id) + " <- \"" + c.text + "\"");
        // A fresh instance for each case, so a refused note name must leave the default: index 10,
        // shown as "1/8".
        auto gate = createPlugin();
        EditorHandle editor (*gate);
        auto& label = labelOf (editor, c.id);

        type (label, c.text);
        // The tolerance covers the trip through the parameter's 0 to 1 form, where 33.33 is held
        // as about 0.3333.
        EXPECT_NEAR (parameterValue (*gate, c.id), c.value, 1.0e-4f);
        EXPECT_EQ (label.getText(), c.shown);
    }
}

TEST (MincemillEditor, EscapeKeepsTheValueAndItsText)
{
    auto gate = createPlugin();
    // Set before the editor exists, so the labels' first texts must already show these values and
    // not the defaults.
    setParameter (*gate, "input", -3.5f);
    setParameter (*gate, "time", 4.0f);
    EditorHandle editor (*gate);

    // With confirm false the typed "12" never reaches the label. The callback then reads "-3.50
    // dB" back as -3.5; two decimals are enough because the range steps in hundredths.
    type (labelOf (editor, "input"), "12", false);
    type (labelOf (editor, "time"), "1/2", false);

    EXPECT_FLOAT_EQ (parameterValue (*gate, "input"), -3.5f);
    EXPECT_FLOAT_EQ (parameterValue (*gate, "time"), 4.0f);
    EXPECT_EQ (labelOf (editor, "input").getText(), "-3.50 dB");
    EXPECT_EQ (labelOf (editor, "time").getText(), "1/32");
}

TEST (MincemillEditor, LabelsFollowTheKnobsAndTheHost)
{
    auto gate = createPlugin();
    EditorHandle editor (*gate);
    auto* time = editor.sliderAt (controls[0].knob);
    ASSERT_NE (time, nullptr);

    for (int index = 0; index < 20; ++index)
    {
        // The synchronous notification runs the slider's callback before setValue returns, so the
        // label can be checked at once. Index 0 is already a change from the default 10; setting a
        // slider to the value it has would notify nobody.
        time->setValue (index, juce::sendNotificationSync);
        EXPECT_EQ (labelOf (editor, "time").getText(), mg::NoteLengths::names[(size_t) index]);
        EXPECT_FLOAT_EQ (parameterValue (*gate, "time"), (float) index);
    }

    // From the host, on the message thread: the knob moves before the value-tree state's own copy
    // of the value is updated, and the label must not show the value before.
    for (const auto value : { -12.25f, 3.0f })
    {
        // Two changes in a row: a label that lagged by one would show 0 dB, then -12.25 dB.
        setParameter (*gate, "output", value);
        EXPECT_EQ (labelOf (editor, "output").getText(), juce::String (value, 2) + " dB");
    }
    setParameter (*gate, "time", 18.0f);
    EXPECT_EQ (labelOf (editor, "time").getText(), "1 BAR");
}

TEST (MincemillEditor, KnobGeometry)
{
    // The travel spans 1.6 pi, with 2 pi in the middle. KnobGeometry subtracts half pi, so a value
    // of 0.5 has a cosine of 0 and a sine of -1: straight up, since y grows downwards.
    const auto start = juce::MathConstants<float>::pi * 1.2f, end = juce::MathConstants<float>::pi * 2.8f;
    using Geometry = KnobGeometry (*) (juce::Rectangle<int>, float, float, float) noexcept;

    struct Case { const char* name; Geometry geometry; int size; float radius, lineWidth, arcRadius, thumbDiameter; };
    // For size 193, 10 pixels off each side leave 173. The large radius is 173 / 2.2 = 78.636;
    // with a ring of 8 the arc radius is 78.636 - 4 = 74.636 and the thumb 16. The small radius is
    // 35 / 2.3 = 15.217 for size 55, and its ring is 0.35 of that, 5.326. Size 20 leaves nothing,
    // so every length is 0.
    const std::vector<Case> cases {
        { "large", &Editor::LargeSliderLookAndFeel::geometry, 193, 78.636f, 8.0f, 74.636f, 16.0f },
        { "small", &Editor::SmallSliderLookAndFeel::geometry, 55, 15.217f, 5.326f, 12.554f, 10.652f },
        { "small on a large knob", &Editor::SmallSliderLookAndFeel::geometry, 193, 75.217f, 26.326f, 62.054f, 52.652f },
        { "large, tiny", &Editor::LargeSliderLookAndFeel::geometry, 20, 0.0f, 0.0f, 0.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Away from the origin, so that a position left out of the centre would show: for size
        // 193, x is 100 + 10 + 173 / 2 = 196.5.
        const juce::Rectangle<int> area (100, 50, c.size, c.size);
        const auto middle = c.geometry (area, 0.5f, start, end);
        EXPECT_NEAR (middle.radius, c.radius, 1.0e-3f);
        EXPECT_NEAR (middle.lineWidth, c.lineWidth, 1.0e-3f);
        EXPECT_NEAR (middle.arcRadius, c.arcRadius, 1.0e-3f);
        EXPECT_NEAR (middle.thumbDiameter, c.thumbDiameter, 1.0e-3f);
        EXPECT_EQ (middle.centre, area.toFloat().getCentre());
        // 12 - 20 is negative and is held at 0, so the thumb shrinks to nothing instead of getting
        // a negative size.
        EXPECT_EQ (c.geometry (area.withSize (12, 12), 0.5f, start, end).thumbDiameter, 0.0f);

        // The middle value is straight above the centre; the ends at the travel's ends.
        EXPECT_NEAR (middle.thumbCentre.x, middle.centre.x, 1.0e-3f);
        EXPECT_NEAR (middle.thumbCentre.y, middle.centre.y - c.arcRadius, 1.0e-3f);
        EXPECT_FLOAT_EQ (c.geometry (area, 0.0f, start, end).valueAngle, start);
        EXPECT_FLOAT_EQ (c.geometry (area, 1.0f, start, end).valueAngle, end);
    }
}

TEST (MincemillEditor, OnlyTheThumbsShowOverTheSkin)
{
    auto gate = createPlugin();
    // Half of the mix range, so its thumb is expected at 0.5 of the travel; the time knob stays at
    // its default, index 10 of 19.
    setParameter (*gate, "mix", 50.0f);
    EditorHandle editor (*gate);
    const auto image = editor.snapshot ("Mincemill (thumbs).png");

    struct Knob { juce::Rectangle<int> bounds; KnobGeometry geometry; };
    const auto start = juce::MathConstants<float>::pi * 1.2f, end = juce::MathConstants<float>::pi * 2.8f;
    // Worked out from each knob's bounds in the editor, so thumbCentre serves directly as a pixel
    // position in the image.
    const Knob knobs[] {
        { controls[0].knob, Editor::LargeSliderLookAndFeel::geometry (controls[0].knob, 10.0f / 19.0f, start, end) },
        { controls[2].knob, Editor::SmallSliderLookAndFeel::geometry (controls[2].knob, 0.5f, start, end) },
    };

    for (const auto& k : knobs)
    {
        const auto thumb = image.getPixelAt (juce::roundToInt (k.geometry.thumbCentre.x), juce::roundToInt (k.geometry.thumbCentre.y));
        EXPECT_GT (thumb.getBrightness(), 0.97f);

        // Opposite the thumb on the ring: the skin, no drawn arc.
        const auto opposite = k.geometry.centre * 2.0f - k.geometry.thumbCentre;
        EXPECT_LT (image.getPixelAt (juce::roundToInt (opposite.x), juce::roundToInt (opposite.y)).getBrightness(), 0.6f);
    }
}
