#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    const std::vector<ExpectedKnob> knobs {
        { "wideness", { 451, 123, 174, 174 }, "100.00 %" },
        { "lowBypass", { 366, 218, 80, 80 }, "10.00 Hz" },
        { "pan", { 629, 218, 80, 80 }, "0" },
    };

    juce::ImageButton* checkMonoButton (EditorHandle& editor)
    {
        const auto buttons = editor.find<juce::ImageButton>();
        return buttons.size() == 1 ? buttons.front() : nullptr;
    }
}

TEST (WidenerEditor, KnobsAndSwitchSitOnTheSkin)
{
    auto widener = createPlugin();
    EditorHandle editor (*widener);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 400);

    expectKnobs (*widener, editor, knobs);

    auto* button = checkMonoButton (editor);
    ASSERT_NE (button, nullptr);
    EXPECT_EQ (button->getBounds(), juce::Rectangle<int> (445, 350, 60, 20));
    EXPECT_TRUE (button->getClickingTogglesState());
    EXPECT_EQ (button->getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
    ASSERT_TRUE (button->getNormalImage().isValid());
    EXPECT_EQ (button->getNormalImage().getBounds(), button->getDownImage().getBounds());
    EXPECT_EQ (button->getNormalImage().getWidth(), 1080);
    EXPECT_EQ (button->getNormalImage().getHeight(), 512);
    EXPECT_TRUE (static_cast<juce::Component*> (button)->hitTest (1, 1)); // the whole area takes clicks, transparent corners too
}

TEST (WidenerEditor, SwitchFollowsAndWritesCheckMono)
{
    auto widener = createPlugin();
    EditorHandle editor (*widener);
    auto* button = checkMonoButton (editor);
    ASSERT_NE (button, nullptr);
    EXPECT_FALSE (button->getToggleState());

    clickButton (*button);
    EXPECT_TRUE (button->getToggleState());
    EXPECT_EQ (parameterValue (*widener, "checkMono"), 1.0f);

    clickButton (*button);
    EXPECT_FALSE (button->getToggleState());
    EXPECT_EQ (parameterValue (*widener, "checkMono"), 0.0f);

    setParameter (*widener, "checkMono", 1.0f); // automation
    EXPECT_TRUE (button->getToggleState());
}

TEST (WidenerEditor, ReopenedEditorShowsTheCurrentValues)
{
    auto widener = createPlugin();
    {
        EditorHandle editor (*widener);
    }
    setParameter (*widener, "wideness", 250.0f);
    setParameter (*widener, "pan", -20.0f);
    setParameter (*widener, "checkMono", 1.0f);

    EditorHandle editor (*widener);
    EXPECT_EQ (editor.sliderAt (knobs[0].bounds)->getTextFromValue (editor.sliderAt (knobs[0].bounds)->getValue()), "250.00 %");
    EXPECT_EQ (editor.sliderAt (knobs[2].bounds)->getTextFromValue (editor.sliderAt (knobs[2].bounds)->getValue()), "-20");
    EXPECT_TRUE (checkMonoButton (editor)->getToggleState());
}
