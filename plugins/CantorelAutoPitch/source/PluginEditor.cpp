/*
 * Builds the editor's knobs, L/R switch and 24 note buttons, binds them to the parameters and lays
 * them out. Buttons 0 to 11 are attached to the note parameters; 12 to 23 have no attachment and
 * are kept equal to the first octave by click handlers. A user's turn of the key or scale knob
 * runs through applyScale, which writes the note parameters, the engine's flags and both octaves
 * together.
 */
#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "BinaryData.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "source/ScaleTable.h"

using namespace CantorelAutoPitchParameters;
using namespace CantorelAutoPitchLayout;

namespace
{
void setToggleImages (juce::ImageButton& button, const juce::Image& off, const juce::Image& on)
{
    // A default juce::Colour is fully transparent, so the images are drawn untinted.
    const juce::Colour noOverlay;
    // ImageButton shows its "down" image while toggled on as well as while pressed, so the on
    // image goes there and the off image serves normal and hover. The final 0.0f makes the whole
    // rectangle clickable, transparent pixels included.
    button.setImages (true, true, true, off, 1.0f, noOverlay, off, 1.0f, noOverlay, on, 1.0f, noOverlay, 0.0f);
    button.setClickingTogglesState (true);
    button.setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

juce::Image imageFrom (const void* data, int size)
{
    // The cache hands out one shared decoded image per data block, so the 24 keys don't each
    // decode the PNG.
    return juce::ImageCache::getFromMemory (data, size);
}

} // namespace

CantorelAutoPitchAudioProcessorEditor::CantorelAutoPitchAudioProcessorEditor (CantorelAutoPitchAudioProcessor& owner,
                                                                              juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Cantorel_Auto_Pitch_Skin_png, BinaryData::Cantorel_Auto_Pitch_Skin_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    for (auto* slider : { &keySlider, &scaleSlider, &smoothSlider })
        slider->setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00FFFFFF));

    // Sliders and buttons are declared before their attachments in the class, so the attachments
    // are destroyed first and never outlive their control.
    keyAttachment = attachKnob (valueTreeState, keyID, keySlider, {});
    scaleAttachment = attachKnob (valueTreeState, scaleID, scaleSlider, {});
    smoothAttachment = attachKnob (valueTreeState, smoothID, smoothSlider, " %");

    // Installed after the attachments, so opening the editor applies nothing.
    setUpScaleKnob (keySlider);
    setUpScaleKnob (scaleSlider);

    setToggleImages (lrButton, imageFrom (BinaryData::Toggle_Button_L_png, BinaryData::Toggle_Button_L_pngSize),
                     imageFrom (BinaryData::Toggle_Button_R_png, BinaryData::Toggle_Button_R_pngSize));
    addAndMakeVisible (lrButton);
    lrAttachment = std::make_unique<ButtonAttachment> (valueTreeState, lrID, lrButton);

    for (int n = 0; n < notesPerOctave; ++n)
    {
        auto& key = noteButtons[(size_t) n];
        setUpKey (key);
        addAndMakeVisible (key);
        noteAttachments[(size_t) n] = std::make_unique<ButtonAttachment> (valueTreeState, noteIDs[(size_t) n], key);

        // The attachment has written the key's state to its note by now: the second octave follows.
        key.onClick = [this, n] { noteButtons[(size_t) (n + notesPerOctave)].setToggleState (noteIsOn (n), juce::dontSendNotification); };
    }

    for (int n = 0; n < notesPerOctave; ++n)
    {
        auto& key = noteButtons[(size_t) (n + notesPerOctave)];
        setUpKey (key);
        // The attachments set their initial state before the first octave's onClick existed, so
        // nothing has mirrored it yet.
        key.setToggleState (noteIsOn (n), juce::dontSendNotification);
        addAndMakeVisible (key);

        key.onClick = [this, n]
        {
            // The click has already flipped this key, so this is the new state.
            const bool on = noteButtons[(size_t) (n + notesPerOctave)].getToggleState();
            // Without a notification the first-octave key's attachment stays silent, which is why
            // the parameter is written explicitly next.
            noteButtons[(size_t) n].setToggleState (on, juce::dontSendNotification);
            setNoteParameter (n, on);
        };
    }

    useWhiteThumbKnobs();
    // setSize calls resized() at once, so it comes after setImages, which resizes each button to
    // its image.
    setSize (editorWidth, editorHeight);
}

void CantorelAutoPitchAudioProcessorEditor::setUpScaleKnob (juce::Slider& slider)
{
    // Every way a user changes a knob (drag, wheel, typed text, double-click) is wrapped in drag
    // notifications; values pushed in by the attachment are not.
    slider.onDragStart = [this] { userIsChoosingScale = true; };
    slider.onDragEnd = [this] { userIsChoosingScale = false; };
    slider.onValueChange = [this]
    {
        if (userIsChoosingScale)
            applyScale();
    };
}

void CantorelAutoPitchAudioProcessorEditor::setUpKey (juce::ImageButton& key)
{
    setToggleImages (key, imageFrom (BinaryData::Keyboard_Button_Off_png, BinaryData::Keyboard_Button_Off_pngSize),
                     imageFrom (BinaryData::Keyboard_Button_On_png, BinaryData::Keyboard_Button_On_pngSize));
}

bool CantorelAutoPitchAudioProcessorEditor::noteIsOn (int pitchClass) const
{
    // The parameter itself, not the value tree's copy: a host change reaches the first-octave key
    // (and so this mirror) before the value tree has heard of it.
    const auto* parameter = valueTreeState.getParameter (noteIDs[(size_t) pitchClass]);
    // getValue() is normalised to 0..1; a missing parameter reads as off.
    return parameter != nullptr && parameter->getValue() >= 0.5f;
}

void CantorelAutoPitchAudioProcessorEditor::setNoteParameter (int pitchClass, bool on)
{
    if (auto* parameter = valueTreeState.getParameter (noteIDs[(size_t) pitchClass]))
        parameter->setValueNotifyingHost (on ? 1.0f : 0.0f);
}

void CantorelAutoPitchAudioProcessorEditor::applyScale()
{
    // Raw values are in parameter units, so these are list indices, not 0..1. The slider's
    // attachment is notified before onValueChange, so they already hold the new choice.
    const auto notes = ScaleTable::notesOf (valueTreeState.getRawParameterValue (keyID)->load(),
                                            valueTreeState.getRawParameterValue (scaleID)->load());

    for (int p = 0; p < notesPerOctave; ++p)
    {
        const bool on = notes[(size_t) p];
        setNoteParameter (p, on);
        audioProcessor.setNoteEnabled (p, on);
        noteButtons[(size_t) p].setToggleState (on, juce::dontSendNotification);
        noteButtons[(size_t) (p + notesPerOctave)].setToggleState (on, juce::dontSendNotification);
    }
}

void CantorelAutoPitchAudioProcessorEditor::resized()
{
    keySlider.setBounds (keyKnob);
    smoothSlider.setBounds (smoothKnob);
    scaleSlider.setBounds (scaleKnob);
    lrButton.setBounds (lrSwitch);

    for (size_t n = 0; n < keyPositions.size(); ++n)
    {
        // For n = 1 the pair sits at (440, 342) and (563, 342), each 15 pixels square.
        noteButtons[n].setBounds (keyPositions[n].firstOctaveX, keyPositions[n].y, keySize, keySize);
        noteButtons[n + (size_t) notesPerOctave].setBounds (keyPositions[n].secondOctaveX, keyPositions[n].y, keySize, keySize);
    }
}
