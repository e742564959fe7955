/*
 * Binds the editor's knobs and link switch to the parameter state and keeps the formant knob on
 * the pitch knob's value while the two are linked. The constructor attaches each control first and
 * then installs the callbacks. Pitch changes go through pitchChanged and link clicks through
 * linkClicked, and both write to the formant slider, whose attachment passes the value on.
 */
#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "BinaryData.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"

using namespace TrillbugPitchShifterParameters;
using namespace TrillbugPitchShifterLayout;

TrillbugPitchShifterAudioProcessorEditor::TrillbugPitchShifterAudioProcessorEditor (TrillbugPitchShifterAudioProcessor& owner,
                                                                                    juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Trillbug_Pitch_Shifter_Skin_png, BinaryData::Trillbug_Pitch_Shifter_Skin_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    pitchAttachment = attachKnob (valueTreeState, pitchID, pitchSlider, {});
    // The slider brackets every change the user makes (drag, typed text, double-click, wheel) with
    // these; changes that come from the parameter arrive outside them.
    pitchSlider.onDragStart = [this] { ++pitchGestures; };
    // A count instead of a flag: if two gestures overlap, the pitch still counts as user-moved
    // until the last one ends.
    pitchSlider.onDragEnd = [this] { --pitchGestures; };
    pitchSlider.onValueChange = [this] { pitchChanged(); };

    formantAttachment = attachKnob (valueTreeState, formantID, formantSlider, {});

    formantLinkAttachment = attachImageToggle (valueTreeState, formantLinkID, formantLinkButton,
                                               BinaryData::Toggle_Button_Off_png, BinaryData::Toggle_Button_Off_pngSize,
                                               BinaryData::Toggle_Button_On_png, BinaryData::Toggle_Button_On_pngSize);
    formantLinkButton.onClick = [this] { linkClicked(); };
    // The formant knob is disabled while linked, whoever switches the link.
    formantLinkButton.onStateChange = [this] { formantSlider.setEnabled (! formantLinkButton.getToggleState()); };
    // The callback above runs only on later changes, so the state the button already has is
    // applied here by hand.
    formantSlider.setEnabled (! formantLinkButton.getToggleState());

    filterAttachment = attachKnob (valueTreeState, filterID, filterSlider, {});
    driveAttachment = attachKnob (valueTreeState, driveID, driveSlider, " %");
    mixAttachment = attachKnob (valueTreeState, mixID, mixSlider, " %");

    useWhiteThumbKnobs();
    // Calls resized(), which places the controls.
    setSize (editorWidth, editorHeight);
}

void TrillbugPitchShifterAudioProcessorEditor::pitchChanged()
{
    // With the link on, dragging pitch to 7 sets formant to 7. Pitch changes from automation
    // arrive with the count at 0 and leave formant alone, so playback doesn't write a second
    // parameter. A disabled slider still accepts setValue.
    if (pitchGestures > 0 && formantLinkButton.getToggleState())
        formantSlider.setValue (pitchSlider.getValue(), juce::sendNotificationAsync);
}

void TrillbugPitchShifterAudioProcessorEditor::linkClicked()
{
    if (! formantLinkButton.isUserClick())
        return;

    // Linking makes formant jump to the pitch at once: pitch 5 and formant -3 become 5 and 5.
    // Unlinking leaves formant where it was.
    if (formantLinkButton.getToggleState())
        formantSlider.setValue (pitchSlider.getValue(), juce::sendNotificationAsync);

    formantSlider.setEnabled (! formantLinkButton.getToggleState());
}

void TrillbugPitchShifterAudioProcessorEditor::resized()
{
    pitchSlider.setBounds (pitchKnob);
    formantSlider.setBounds (formantKnob);
    formantLinkButton.setBounds (formantLinkSwitch);
    filterSlider.setBounds (filterKnob);
    driveSlider.setBounds (driveKnob);
    mixSlider.setBounds (mixKnob);
}
