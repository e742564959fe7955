/*
 * Places six controls on a skin image and ties each to its parameter through an attachment. While
 * the link is on, a pitch move made by the user is copied to the formant slider, whose own
 * attachment passes it on to the parameter. Changes from the host or a restored state are kept out
 * of that path by two guards: a count of open gestures on the pitch knob and the click flag of the
 * link button.
 */
#include "source/PluginEditor.h"
#include "BinaryData.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"

using namespace TrillbugPitchShifterParameters;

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
    pitchSlider.onDragEnd = [this] { --pitchGestures; };
    pitchSlider.onValueChange = [this] { pitchChanged(); };

    formantAttachment = attachKnob (valueTreeState, formantID, formantSlider, {});

    formantLinkAttachment = attachImageToggle (valueTreeState, formantLinkID, formantLinkButton,
                                               BinaryData::Toggle_Button_Off_png, BinaryData::Toggle_Button_Off_pngSize,
                                               BinaryData::Toggle_Button_On_png, BinaryData::Toggle_Button_On_pngSize);
    formantLinkButton.onClick = [this] { linkClicked(); };
    // The formant knob is disabled while linked, whoever switches the link.
    formantLinkButton.onStateChange = [this] { formantSlider.setEnabled (! formantLinkButton.getToggleState()); };
    // The attachment set the button's first state before onStateChange was assigned, so that state
    // is applied here by hand.
    formantSlider.setEnabled (! formantLinkButton.getToggleState());

    filterAttachment = attachKnob (valueTreeState, filterID, filterSlider, {});
    driveAttachment = attachKnob (valueTreeState, driveID, driveSlider, " %");
    mixAttachment = attachKnob (valueTreeState, mixID, mixSlider, " %");

    useWhiteThumbKnobs();
    setSize (800, 400);
}

void TrillbugPitchShifterAudioProcessorEditor::pitchChanged()
{
    // The formant knob moves at once, but its notification, and with it the parameter, follows
    // from the message loop.
    if (pitchGestures > 0 && formantLinkButton.getToggleState())
        formantSlider.setValue (pitchSlider.getValue(), juce::sendNotificationAsync);
}

void TrillbugPitchShifterAudioProcessorEditor::linkClicked()
{
    // The attachment's own toggles raise onClick too. Without this return, restoring a project
    // with the link on, pitch 5 and formant -3 would overwrite the -3 with 5.
    if (! formantLinkButton.isUserClick())
        return;

    if (formantLinkButton.getToggleState())
        formantSlider.setValue (pitchSlider.getValue(), juce::sendNotificationAsync);

    formantSlider.setEnabled (! formantLinkButton.getToggleState());
}

void TrillbugPitchShifterAudioProcessorEditor::resized()
{
    pitchSlider.setBounds (79, 82, 174, 174);
    formantSlider.setBounds (548, 82, 174, 174);
    formantLinkButton.setBounds (578, 286, 34, 16);
    filterSlider.setBounds (265, 292, 80, 80);
    driveSlider.setBounds (361, 292, 80, 80);
    mixSlider.setBounds (456, 292, 80, 80);
}
