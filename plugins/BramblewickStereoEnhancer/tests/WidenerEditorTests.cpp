/*
 * Opens the editor on a plugin instance and checks where the controls sit, what they show and that
 * the switch and its parameter follow each other. Controls are found by type or by their bounds,
 * so moving a knob in the editor means changing the table here too.
 */
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    // Parameter ID, bounds and the text shown at the default value. The last test refers to these
    // rows by index.
    const std::vector<ExpectedKnob> knobs {
        { "wideness", { 451, 123, 174, 174 }, "100.00 %" },
        { "lowBypass", { 366, 218, 80, 80 }, "10.00 Hz" },
        { "pan", { 629, 218, 80, 80 }, "0" },
    };
}

TEST (WidenerEditor, KnobsAndSwitchSitOnTheSkin)
{
    auto widener = createPlugin();
    EditorHandle editor (*widener);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 400);

    expectKnobs (*widener, editor, knobs);

    auto* button = editor.only<juce::ImageButton>();
    ASSERT_NE (button, nullptr);
    expectImageToggle (*button, { 445, 350, 60, 20 });
    // The image keeps its own pixel size, although the button is only 60 by 20.
    EXPECT_EQ (button->getNormalImage().getWidth(), 1080);
    EXPECT_EQ (button->getNormalImage().getHeight(), 512);
}

TEST (WidenerEditor, SwitchFollowsAndWritesCheckMono)
{
    auto widener = createPlugin();
    EditorHandle editor (*widener);
    auto* button = editor.only<juce::ImageButton>();
    ASSERT_NE (button, nullptr);
    EXPECT_FALSE (button->getToggleState());

    clickButton (*button);
    EXPECT_TRUE (button->getToggleState());
    EXPECT_EQ (parameterValue (*widener, "checkMono"), 1.0f);

    clickButton (*button);
    EXPECT_FALSE (button->getToggleState());
    EXPECT_EQ (parameterValue (*widener, "checkMono"), 0.0f);

    // The opposite direction: the parameter changes first and the open editor's switch has to
    // follow.
    setParameter (*widener, "checkMono", 1.0f); // automation
    EXPECT_TRUE (button->getToggleState());
}

TEST (WidenerEditor, ReopenedEditorShowsTheCurrentValues)
{
    auto widener = createPlugin();
    {
        // Opened and closed at once, so the changes below happen while no editor exists and the
        // next one has to read them from the parameters.
        EditorHandle editor (*widener);
    }
    setParameter (*widener, "wideness", 250.0f);
    setParameter (*widener, "pan", -20.0f);
    setParameter (*widener, "checkMono", 1.0f);

    EditorHandle editor (*widener);
    EXPECT_EQ (shownText (*editor.sliderAt (knobs[0].bounds)), "250.00 %");
    EXPECT_EQ (shownText (*editor.sliderAt (knobs[2].bounds)), "-20");
    EXPECT_TRUE (editor.only<juce::ImageButton>()->getToggleState());
}
