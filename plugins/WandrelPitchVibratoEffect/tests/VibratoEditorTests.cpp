/*
 * Opens the editor on a plugin instance and checks that knobs, switch and parameters stay in step.
 * Controls are found by type and position, so the rectangles below have to match the ones set in
 * the editor's resized(). The tests cover opening with sync on and off, changes from the button to
 * the parameter and back, and typed note names.
 */
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    const juce::Rectangle<int> vibratoBounds { 460, 126, 170, 170 }, rateBounds { 373, 221, 80, 80 },
                               mixBounds { 637, 221, 80, 80 }, syncBounds { 495, 342, 35, 35 };

    // Both pointers are set or both are null, so checking one of them is enough for the callers.
    struct RateKnobs { juce::Slider* free; juce::Slider* synced; };

    /** The two rate knobs share one rectangle: the free one is created first. */
    RateKnobs rateKnobs (const EditorHandle& editor)
    {
        std::vector<juce::Slider*> found;
        for (auto* slider : editor.find<juce::Slider>())
            if (slider->getBounds() == rateBounds)
                found.push_back (slider);
        // An EXPECT, because GoogleTest's fatal ASSERT macros need a function returning void. The
        // pair of null pointers tells the caller to stop instead.
        EXPECT_EQ (found.size(), 2u);
        return found.size() == 2 ? RateKnobs { found[0], found[1] } : RateKnobs { nullptr, nullptr };
    }

    /** How green the picture over the switch is: the lit "on" face shows. */
    float greennessOfTheSwitch (const EditorHandle& editor, const juce::String& file)
    {
        const auto picture = editor.snapshot (file);
        // Maps editor coordinates to picture pixels, as a snapshot may have another scale: in a
        // picture 1600 wide, x = 499 reads column 998.
        const auto sx = (float) picture.getWidth() / 800.0f, sy = (float) picture.getHeight() / 400.0f;
        float sum = 0.0f;
        int count = 0;
        // Stays clear of the button's edges: rows 354 to 364 and columns 499 to 525 are sampled,
        // 297 points in all.
        for (int y = syncBounds.getY() + 12; y < syncBounds.getBottom() - 12; ++y)
            for (int x = syncBounds.getX() + 4; x < syncBounds.getRight() - 4; ++x)
            {
                const auto pixel = picture.getPixelAt ((int) ((float) x * sx), (int) ((float) y * sy));
                // Grey and white give 0 at any brightness and pure green gives 1, so the measure
                // reacts to colour and not to light.
                sum += pixel.getFloatGreen() - 0.5f * (pixel.getFloatRed() + pixel.getFloatBlue());
                ++count;
            }
        return sum / (float) count;
    }

    void expectRateKnobForSync (const EditorHandle& editor, bool synced)
    {
        const auto knobs = rateKnobs (editor);
        // A failed ASSERT leaves just this helper; the calling test carries on after it.
        ASSERT_NE (knobs.free, nullptr);
        // isVisible() reports the component's own flag, so this holds without a window on the
        // screen.
        EXPECT_EQ (knobs.synced->isVisible(), synced);
        EXPECT_EQ (knobs.free->isVisible(), ! synced);
    }
}

TEST (VibratoEditor, DefaultsShowTheSynchronisedRate)
{
    auto vibrato = createPlugin();
    EditorHandle editor (*vibrato);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 400);

    expectKnobs (*vibrato, editor, {
        { "vibrato", vibratoBounds, "10.00 ms" },
        { "speed", rateBounds, "1.00 Hz" },
        { "speedSynced", rateBounds, "1/4" },
        { "mix", mixBounds, "100.00 %" },
    });
    auto* synced = rateKnobs (editor).synced;
    ASSERT_NE (synced, nullptr);
    // A step of 1 makes the knob stop on whole table entries only.
    EXPECT_EQ (synced->getInterval(), 1.0);
    expectRateKnobForSync (editor, true);

    auto* sync = editor.only<juce::ImageButton>();
    ASSERT_NE (sync, nullptr);
    expectImageToggle (*sync, syncBounds);
    EXPECT_TRUE (sync->getToggleState());
}

TEST (VibratoEditor, TheSwitchSwapsTheRateKnobsBothWays)
{
    // Created before the editor handle, so it is destroyed after it: the editor refers to the
    // processor for as long as it lives.
    auto vibrato = createPlugin();
    EditorHandle editor (*vibrato);
    auto* sync = editor.only<juce::ImageButton>();
    ASSERT_NE (sync, nullptr);
    // Taken while sync is still on, as the reference for the unlit face. Comparing two pictures
    // avoids fixing an absolute colour of the skin in the test.
    const auto onGreen = greennessOfTheSwitch (editor, "Wandrel Pitch Vibrato Effect (sync on).png");

    // A click: the button toggles, the parameter follows, then the knobs swap.
    sync->setToggleState (false, juce::sendNotificationSync);
    EXPECT_EQ (parameterValue (*vibrato, "sync"), 0.0f);
    expectRateKnobForSync (editor, false);
    EXPECT_LT (greennessOfTheSwitch (editor, "Wandrel Pitch Vibrato Effect (sync off).png"), onGreen - 0.1f);

    sync->setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (parameterValue (*vibrato, "sync"), 1.0f);
    expectRateKnobForSync (editor, true);

    // Automation and restored states move the switch and swap the knobs too.
    setParameter (*vibrato, "sync", 0.0f);
    EXPECT_FALSE (sync->getToggleState());
    expectRateKnobForSync (editor, false);
    setParameter (*vibrato, "sync", 1.0f);
    EXPECT_TRUE (sync->getToggleState());
    expectRateKnobForSync (editor, true);
}

// Sync is switched off before the editor exists. The constructor assigns the button's onClick only
// after making the attachment, so the right knob at opening depends on the constructor's direct
// call to showRateKnobForSync().
TEST (VibratoEditor, OpensWithTheFreeRateWhenSyncIsOff)
{
    auto vibrato = createPlugin();
    setParameter (*vibrato, "sync", 0.0f);
    EditorHandle editor (*vibrato);
    expectRateKnobForSync (editor, false);
    auto* sync = editor.only<juce::ImageButton>();
    ASSERT_NE (sync, nullptr);
    EXPECT_FALSE (sync->getToggleState());
}

TEST (VibratoEditor, TypedNoteNamesSelectTheSynchronisedRate)
{
    auto vibrato = createPlugin();
    EditorHandle editor (*vibrato);
    auto* synced = rateKnobs (editor).synced;
    ASSERT_NE (synced, nullptr);

    struct Case { const char* text; float index; };
    // Each expected index differs from the one before it, starting from the default 13, so an
    // entry that is ignored cannot pass by leaving the old value in place. Text that matches no
    // name selects 18.
    for (const auto& c : { Case { "1/8 D", 11 }, Case { "1/4", 13 }, Case { "not a note", 18 }, Case { "1/64 T", 0 } })
    {
        typeInto (*synced, c.text);
        EXPECT_EQ (parameterValue (*vibrato, "speedSynced"), c.index) << c.text;
    }
    // The box shows the name of the entry typed last, which takes the value back through nameOf().
    EXPECT_EQ (shownText (*synced), "1/64 T");
}
