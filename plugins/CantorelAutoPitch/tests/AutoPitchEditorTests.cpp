/*
 * Drives the editor through its controls and checks that the note mask agrees in four places: the
 * parameters, the engine's flags and the keys of both octaves. Typing into a knob or clicking a
 * key stands for the user, while setParameter() and setStateInformation() stand for the host. The
 * tests rest on that difference: a user's choice of key or scale rewrites the mask, a value from
 * the host leaves it alone. AutoPitchEditor wraps the lookups and expectMask() does the four-way
 * comparison.
 */
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;
using namespace CantorelAutoPitchParameters;

namespace
{
using NoteMask = std::array<bool, 12>;

// Knobs are looked up by these bounds, so the rectangles are both the expected layout and the
// handles the other tests use.
const juce::Rectangle<int> keyKnob { 382, 181, 80, 80 }, smoothKnob { 469, 86, 170, 170 }, scaleKnob { 646, 181, 80, 80 };

// Order does not matter, so callers can list the notes in scale order from the key, as in 2, 4, 6,
// 7, 9, 11, 1 for D major.
NoteMask maskOf (std::initializer_list<int> pitchClasses)
{
    NoteMask mask {};
    for (int p : pitchClasses)
        mask[(size_t) p] = true;
    return mask;
}

NoteMask allNotes()
{
    // Left uninitialised here; fill() sets each flag.
    NoteMask mask;
    mask.fill (true);
    return mask;
}

// The editor as a user meets it: three knobs, the L/R switch, then the keys of both octaves.
struct AutoPitchEditor
{
    explicit AutoPitchEditor (CantorelAutoPitchAudioProcessor& p) : processor (p), editor (p)
    {
        // key() counts on the order found here: the L/R switch at 0, the first octave at 1 to 12,
        // the second at 13 to 24.
        buttons = editor.find<juce::ImageButton>();
    }

    juce::Slider& knob (juce::Rectangle<int> bounds) const { return *editor.sliderAt (bounds); }
    // For example, key (1, 9), the A of the second octave, is button 1 + 12 + 9 = 22.
    juce::ImageButton& key (int octave, int pitchClass) const { return *buttons[(size_t) (1 + 12 * octave + pitchClass)]; }

    void type (juce::Rectangle<int> knobBounds, const juce::String& text) const { typeInto (knob (knobBounds), text); }

    // A mouse click on a key: pressed and released over it.
    static void click (juce::Component& target)
    {
        // The events are built by hand and passed straight to the component, so no real pointer or
        // visible window has to take part. The button is held in the press and absent from the
        // release, and the position is the centre, so the release counts as being over the key.
        const auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto centre = target.getLocalBounds().getCentre().toFloat();
        const auto now = juce::Time::getCurrentTime();
        auto event = [&] (juce::ModifierKeys modifiers)
        {
            return juce::MouseEvent (source, centre, modifiers, juce::MouseInputSource::defaultPressure,
                                     juce::MouseInputSource::defaultOrientation, juce::MouseInputSource::defaultRotation,
                                     juce::MouseInputSource::defaultTiltX, juce::MouseInputSource::defaultTiltY,
                                     &target, &target, now, centre, now, 1, false);
        };
        target.mouseDown (event (juce::ModifierKeys::leftButtonModifier));
        target.mouseUp (event ({}));
    }

    // The mask as the parameters, the engine and both octaves of keys each hold it.
    void expectMask (const NoteMask& expected, const juce::String& context) const
    {
        // Both octaves are compared as well as the parameter and the engine, because a key can
        // show the right state while its twin or the engine lags behind.
        for (int p = 0; p < 12; ++p)
        {
            SCOPED_TRACE (context + ", " + noteIDs[(size_t) p]);
            EXPECT_EQ (parameterValue (processor, noteIDs[(size_t) p]) > 0.5f, expected[(size_t) p]);
            EXPECT_EQ (processor.getEngine().isNoteEnabled (p), expected[(size_t) p]);
            EXPECT_EQ (key (0, p).getToggleState(), expected[(size_t) p]);
            EXPECT_EQ (key (1, p).getToggleState(), expected[(size_t) p]);
        }
    }

    CantorelAutoPitchAudioProcessor& processor;
    EditorHandle editor;
    std::vector<juce::ImageButton*> buttons;
};

std::unique_ptr<CantorelAutoPitchAudioProcessor> autoPitch()
{
    auto plugin = createProcessor<CantorelAutoPitchAudioProcessor>();
    prepare (*plugin, 44100.0, 512);
    return plugin;
}
} // namespace

TEST (AutoPitchEditor, ControlsSitOnTheSkinWithTheirTexts)
{
    auto plugin = autoPitch();
    AutoPitchEditor ui (*plugin);
    EXPECT_EQ (ui.editor->getWidth(), 800);
    EXPECT_EQ (ui.editor->getHeight(), 400);

    expectKnobs (*plugin, ui.editor, { { keyID, keyKnob, "C" }, { scaleID, scaleKnob, "Major" }, { smoothID, smoothKnob, "20.00 %" } });

    // An alpha of 00 makes the outline of the text box fully transparent.
    for (const auto& bounds : { keyKnob, scaleKnob, smoothKnob })
        EXPECT_EQ (ui.knob (bounds).findColour (juce::Slider::textBoxOutlineColourId).getARGB(), 0x00FFFFFFu);

    // Fatal on failure, because the loop below indexes up to button 24.
    ASSERT_EQ (ui.buttons.size(), 25u);
    EXPECT_EQ (ui.buttons[0]->getBounds(), juce::Rectangle<int> (707, 359, 33, 33));

    // The second octave lies 122 or 123 pixels to the right of the first, depending on the key, so
    // both rows are listed instead of computed.
    const int firstX[] { 432, 440, 450, 458, 467, 485, 493, 502, 511, 520, 528, 537 };
    const int secondX[] { 555, 563, 572, 581, 590, 607, 616, 625, 634, 642, 651, 659 };
    const bool black[] { false, true, false, true, false, false, true, false, true, false, true, false };

    for (int p = 0; p < 12; ++p)
    {
        const int y = black[p] ? 342 : 369;
        EXPECT_EQ (ui.key (0, p).getBounds(), juce::Rectangle<int> (firstX[p], y, 15, 15)) << p;
        EXPECT_EQ (ui.key (1, p).getBounds(), juce::Rectangle<int> (secondX[p], y, 15, 15)) << p;
        EXPECT_TRUE (ui.key (1, p).getClickingTogglesState());
    }
}

TEST (AutoPitchEditor, OpensOnTheCurrentMaskWithoutChangingIt)
{
    auto plugin = autoPitch();
    setParameter (*plugin, keyID, 2.0f);
    setParameter (*plugin, scaleID, 10.0f);
    // D Dorian would contain D, F natural and B. Switching D and B off makes a mask that scale
    // could not give, so an editor that applied the scale on opening would be caught.
    for (const auto* id : { "noteD", "noteFS", "noteB" })
        setParameter (*plugin, id, 0.0f);

    AutoPitchEditor ui (*plugin);
    ui.expectMask (maskOf ({ 0, 1, 3, 4, 5, 7, 8, 9, 10 }), "opened");
    EXPECT_EQ (ui.knob (keyKnob).getTextFromValue (ui.knob (keyKnob).getValue()), "D");
    EXPECT_EQ (ui.knob (scaleKnob).getTextFromValue (ui.knob (scaleKnob).getValue()), "Dorian");
}

TEST (AutoPitchEditor, ChoosingAKeyOrScaleAppliesTheScale)
{
    struct Case { const char* scale; const char* key; NoteMask expected; };
    // Most rows make the scale run past B and wrap: B minor pentatonic is 11, 14, 16, 18, 21,
    // which folds to 11, 2, 4, 6, 9.
    const Case cases[] {
        { "Major", "D", maskOf ({ 2, 4, 6, 7, 9, 11, 1 }) },
        { "Min Pentatonic", "B", maskOf ({ 11, 2, 4, 6, 9 }) },
        { "Harm Minor", "A", maskOf ({ 9, 11, 0, 2, 4, 5, 8 }) },
        { "Dim H-W", "C#", maskOf ({ 1, 2, 4, 5, 7, 8, 10, 11 }) },
        { "Chromatic", "F#", allNotes() },
    };

    auto plugin = autoPitch();
    AutoPitchEditor ui (*plugin);

    for (const auto& c : cases)
    {
        // Each entry rewrites the mask with the other knob's present value, so after the first one
        // the mask may still belong to the previous case's key. It is checked once both are in.
        ui.type (scaleKnob, c.scale);
        ui.type (keyKnob, c.key);
        ui.expectMask (c.expected, juce::String (c.key) + " " + c.scale);
    }

    // With every note in the scale, turning the key changes nothing.
    ui.type (keyKnob, "G");
    ui.expectMask (allNotes(), "Chromatic in G");
}

TEST (AutoPitchEditor, EitherOctaveSwitchesTheSameNote)
{
    auto plugin = autoPitch();
    AutoPitchEditor ui (*plugin);

    // Each click flips the shared note: the second click on E comes from the other octave and must
    // switch it back on, not off again.
    AutoPitchEditor::click (ui.key (0, 4));
    NoteMask expected = allNotes();
    expected[4] = false;
    ui.expectMask (expected, "E off in the first octave");

    AutoPitchEditor::click (ui.key (1, 9));
    expected[9] = false;
    ui.expectMask (expected, "A off in the second octave");

    AutoPitchEditor::click (ui.key (1, 4));
    expected[4] = true;
    ui.expectMask (expected, "E on again in the second octave");

    // A key switched after a scale keeps its state until the scale is chosen again.
    ui.type (scaleKnob, "Minor");
    AutoPitchEditor::click (ui.key (0, 1));
    // Choosing Minor first replaces the hand-made mask with 0, 2, 3, 5, 7, 8, 10, which also
    // clears E; the click then adds 1.
    ui.expectMask (maskOf ({ 0, 1, 2, 3, 5, 7, 8, 10 }), "C# added to C minor");
}

TEST (AutoPitchEditor, HostAndRestoredValuesNeverRewriteTheMask)
{
    // A project saved with a hand-made mask and a key and scale that would give another one.
    auto saved = autoPitch();
    setParameter (*saved, keyID, 2.0f);
    setParameter (*saved, scaleID, 10.0f);
    for (int p = 0; p < 12; ++p)
        setParameter (*saved, noteIDs[(size_t) p], p == 0 || p == 4 || p == 7 ? 1.0f : 0.0f);

    juce::MemoryBlock state;
    saved->getStateInformation (state);

    auto plugin = autoPitch();
    AutoPitchEditor ui (*plugin);
    // The state arrives while the editor is open, so the knobs move to D and Dorian through their
    // attachments. That movement must not count as the user's choice.
    plugin->setStateInformation (state.getData(), (int) state.getSize());

    const auto savedMask = maskOf ({ 0, 4, 7 });
    ui.expectMask (savedMask, "restored with the editor open");
    EXPECT_FLOAT_EQ (parameterValue (*plugin, scaleID), 10.0f);
    EXPECT_EQ (ui.knob (scaleKnob).getTextFromValue (ui.knob (scaleKnob).getValue()), "Dorian");

    // Chromatic in F would switch on all twelve notes, so a rewrite by either change would show up
    // against the three saved ones.
    setParameter (*plugin, scaleID, 3.0f);
    setParameter (*plugin, keyID, 5.0f);
    ui.expectMask (savedMask, "automated key and scale");
}
