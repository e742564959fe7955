/*
 * Checks the editor on a complete plug-in: where the controls sit, how the formant follows the
 * pitch while linked, and that host changes leave the formant alone. User actions go through
 * turn() and clickButton(), host actions through setParameter() and a restored state, and the link
 * tests rest on the editor telling these apart. pumpMessages() lets asynchronous notifications
 * arrive before a parameter or control is read.
 */
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    // Pitch and formant must stay the first two entries, because Editor finds its sliders through
    // the bounds of knobs[0] and knobs[1].
    const std::vector<ExpectedKnob> knobs {
        { "pitch", { 79, 82, 174, 174 }, "OFF" },
        { "formant", { 548, 82, 174, 174 }, "OFF" },
        { "filter", { 265, 292, 80, 80 }, "OFF" },
        { "drive", { 361, 292, 80, 80 }, "0.00 %" },
        { "trillbugMix", { 456, 292, 80, 80 }, "100.00 %" },
    };

    const juce::Rectangle<int> linkBounds { 578, 286, 34, 16 };

    /** Turns a knob as the user does: inside the slider's drag notifications. */
    void turn (juce::Slider& slider, double value)
    {
        // Without this scope the editor would take setValue() for a change from the host, and the
        // linked formant would not move.
        const juce::Slider::ScopedDragNotification drag (slider);
        slider.setValue (value, juce::sendNotificationSync);
    }

    struct Editor
    {
        Editor() : plugin (createPlugin()), handle (*plugin)
        {
            pitch = handle.sliderAt (knobs[0].bounds);
            formant = handle.sliderAt (knobs[1].bounds);
            link = handle.only<juce::ImageButton>();
        }

        // Declared before the handle, which is built on it and so has to be destroyed first.
        std::unique_ptr<juce::AudioProcessor> plugin;
        EditorHandle handle;
        juce::Slider* pitch = nullptr;
        juce::Slider* formant = nullptr;
        juce::ImageButton* link = nullptr;
    };
}

TEST (PitchShifterEditor, ControlsSitOnTheSkinWithTheirTexts)
{
    Editor editor;
    EXPECT_EQ (editor.handle->getWidth(), 800);
    EXPECT_EQ (editor.handle->getHeight(), 400);

    expectKnobs (*editor.plugin, editor.handle, knobs);

    ASSERT_NE (editor.link, nullptr);
    expectImageToggle (*editor.link, linkBounds);
    EXPECT_TRUE (editor.link->getToggleState()) << "linked by default";
    EXPECT_FALSE (editor.formant->isEnabled());
    EXPECT_TRUE (editor.pitch->isEnabled());
}

TEST (PitchShifterEditor, LinkedFormantFollowsThePitchKnob)
{
    Editor editor;
    ASSERT_NE (editor.link, nullptr);

    turn (*editor.pitch, 7.0);
    EXPECT_EQ (editor.formant->getValue(), 7.0) << "the knob at once";
    pumpMessages();
    EXPECT_EQ (parameterValue (*editor.plugin, "formant"), 7.0f) << "the parameter right after";

    // Unlinked: the formant knob is free and stays where it is.
    clickButton (*editor.link);
    EXPECT_EQ (parameterValue (*editor.plugin, "formantLink"), 0.0f);
    EXPECT_TRUE (editor.formant->isEnabled());
    turn (*editor.formant, -3.0);
    turn (*editor.pitch, 2.0);
    pumpMessages();
    EXPECT_EQ (parameterValue (*editor.plugin, "formant"), -3.0f);

    // Linked again: the formant snaps to the pitch.
    clickButton (*editor.link);
    EXPECT_FALSE (editor.formant->isEnabled());
    EXPECT_EQ (parameterValue (*editor.plugin, "formant"), 2.0f);
}

TEST (PitchShifterEditor, HostChangesAndRestoredStatesNeverRewriteTheFormant)
{
    // A project saved with the link on but formant and pitch apart.
    auto source = createPlugin();
    setParameter (*source, "formantLink", 1.0f);
    setParameter (*source, "pitch", 5.0f);
    setParameter (*source, "formant", -3.0f);
    juce::MemoryBlock saved;
    source->getStateInformation (saved);

    Editor editor;
    // With the link off, the restored state has to switch it back on while the editor is open.
    // That toggle reaches linkClicked() without a user click, and must not snap the formant from
    // -3 to 5.
    setParameter (*editor.plugin, "formantLink", 0.0f);
    pumpMessages();
    EXPECT_TRUE (editor.formant->isEnabled()) << "the knob follows the link from the host";

    editor.plugin->setStateInformation (saved.getData(), static_cast<int> (saved.getSize()));
    pumpMessages();
    EXPECT_EQ (parameterValue (*editor.plugin, "pitch"), 5.0f);
    EXPECT_EQ (parameterValue (*editor.plugin, "formant"), -3.0f);
    EXPECT_FALSE (editor.formant->isEnabled());

    // The link is on again here, but no gesture is open, so the pitch moves alone.
    setParameter (*editor.plugin, "pitch", 9.0f); // automation
    pumpMessages();
    EXPECT_EQ (parameterValue (*editor.plugin, "formant"), -3.0f);
}
