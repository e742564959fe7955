/*
 * Checks the delay's editor against its parameters. One table holds the place and default text of
 * the knobs and labels, and the tests find the components by those bounds. The first test covers
 * the untouched layout, the second the label texts after parameter changes, and the third the
 * ping-pong switch in both directions, including its picture.
 */
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    struct Control { const char* id; juce::Rectangle<int> knob, label; const char* defaultText; };

    // The order matters: the first test compares the i-th slider found in the editor with the i-th
    // entry here.
    const std::vector<Control> controls {
        { "time", { 90, 112, 140, 140 }, { 116, 80, 80, 23 }, "1/8 D" },
        { "feedback", { 570, 112, 140, 140 }, { 596, 80, 80, 23 }, "-6 dB" },
        { "lowCut", { 260, 304, 60, 60 }, { 250, 280, 80, 23 }, "20 Hz" },
        { "highCut", { 370, 304, 60, 60 }, { 360, 280, 80, 23 }, "20 kHz" },
        { "delayMix", { 480, 304, 60, 60 }, { 470, 280, 80, 23 }, "100%" },
    };

    const juce::Rectangle<int> pingPongBounds { 574, 278, 130, 48 };

    /** How much warmer than grey the picture is over the switch: the amber "on" face shows. */
    float warmthOfTheSwitch (const EditorHandle& editor, const juce::String& file)
    {
        const auto picture = editor.snapshot (file);
        // The 8-pixel margin keeps the edge of the switch out of the average. It leaves 114 x 32
        // pixels, which steps of 2 sample at 57 x 16 = 912 points.
        const auto area = pingPongBounds.reduced (8).toFloat();
        // The bounds are in editor pixels, but the snapshot may have another scale: in a
        // 1600-pixel-wide picture, x = 582 is read at 1164.
        const auto sx = (float) picture.getWidth() / 800.0f, sy = (float) picture.getHeight() / 400.0f;
        float sum = 0.0f;
        int count = 0;
        for (auto y = area.getY(); y < area.getBottom(); y += 2.0f)
            for (auto x = area.getX(); x < area.getRight(); x += 2.0f)
            {
                const auto pixel = picture.getPixelAt ((int) (x * sx), (int) (y * sy));
                // Red equals blue in a grey pixel, which adds nothing; amber has more red than
                // blue and raises the sum.
                sum += pixel.getFloatRed() - pixel.getFloatBlue();
                ++count;
            }
        return sum / (float) count;
    }
}

TEST (DelayEditor, KnobsLabelsAndSwitchSitOnTheSkin)
{
    auto delay = createPlugin();
    EditorHandle editor (*delay);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 400);

    std::vector<ExpectedKnob> knobs;
    for (const auto& control : controls)
        knobs.push_back ({ control.id, control.knob, {}, juce::Slider::NoTextBox });
    expectKnobs (*delay, editor, knobs);

    const auto sliders = editor.find<juce::Slider>();
    // Asserted rather than expected, because the loop below indexes the sliders by the table's
    // size.
    ASSERT_EQ (sliders.size(), controls.size());
    EXPECT_EQ (editor.find<juce::Label>().size(), controls.size());

    for (size_t i = 0; i < controls.size(); ++i)
    {
        const auto& control = controls[i];
        SCOPED_TRACE (control.id);
        EXPECT_DOUBLE_EQ (sliders[i]->getValue(), parameterValue (*delay, control.id));

        auto* label = editor.labelAt (control.label);
        ASSERT_NE (label, nullptr);
        EXPECT_EQ (label->getText(), control.defaultText);
        EXPECT_EQ (label->getJustificationType(), juce::Justification (juce::Justification::centred));
        EXPECT_FALSE (label->isEditableOnSingleClick() || label->isEditableOnDoubleClick());
    }

    auto* pingPong = editor.only<juce::ImageButton>();
    ASSERT_NE (pingPong, nullptr);
    expectImageToggle (*pingPong, pingPongBounds);
    EXPECT_FALSE (pingPong->getToggleState());
}

TEST (DelayEditor, LabelsFollowTheParameters)
{
    struct Case { const char* id; float value; const char* text; };
    // The pairs sit on either side of a change in the text: 999 Hz against 1 kHz, and 17.99
    // against 18, where rounding instead of truncating would already show "1 BAR".
    const std::vector<Case> cases {
        { "lowCut", 999.0f, "999 Hz" },
        { "lowCut", 1000.0f, "1 kHz" },
        { "lowCut", 1234.0f, "1.234 kHz" },
        { "highCut", 20.0f, "20 Hz" },
        { "feedback", -12.5f, "-12.5 dB" },
        { "feedback", -24.0f, "-24 dB" },
        { "delayMix", 55.55f, "55.55%" },
        { "delayMix", 0.0f, "0%" },
        { "time", 13.6f, "1/4" },
        { "time", 0.0f, "1/64 T" },
        { "time", 17.99f, "1/2 D" },
        { "time", 18.0f, "1 BAR" },
    };

    auto delay = createPlugin();
    EditorHandle editor (*delay);

    // All cases share one editor, so a label also has to replace the text of the case before it.
    for (const auto& c : cases)
    {
        setParameter (*delay, c.id, c.value);
        // The ids are compared as strings because comparing the char pointers would compare
        // addresses. Each case needs an id from the table, since the iterator is dereferenced
        // directly.
        const auto control = std::find_if (controls.begin(), controls.end(), [&] (auto& k) { return juce::String (k.id) == c.id; });
        auto* label = editor.labelAt (control->label);
        ASSERT_NE (label, nullptr);
        EXPECT_EQ (label->getText(), c.text) << c.id << " = " << c.value;
    }
}

TEST (DelayEditor, PingPongSwitchFollowsTheParameterBothWays)
{
    auto delay = createPlugin();
    EditorHandle editor (*delay);
    auto* button = editor.only<juce::ImageButton>();
    ASSERT_NE (button, nullptr);
    // The picture before any change is the reference for both later comparisons, so no absolute
    // colour is needed.
    const auto offWarmth = warmthOfTheSwitch (editor, "Slowmire Delay (ping-pong off).png");

    // A click toggles the button, which sets the parameter.
    button->setToggleState (true, juce::sendNotificationSync);
    // The notification was synchronous, so the parameter can be read straight after the toggle.
    EXPECT_EQ (parameterValue (*delay, "pingPong"), 1.0f);
    EXPECT_GT (warmthOfTheSwitch (editor, "Slowmire Delay (ping-pong on).png"), offWarmth + 0.1f);

    // Automation moves the switch and its picture.
    setParameter (*delay, "pingPong", 0.0f);
    EXPECT_FALSE (button->getToggleState());
    EXPECT_NEAR (warmthOfTheSwitch (editor, "Slowmire Delay (ping-pong off again).png"), offWarmth, 1.0e-3f);
    setParameter (*delay, "pingPong", 1.0f);
    EXPECT_TRUE (button->getToggleState());
}
