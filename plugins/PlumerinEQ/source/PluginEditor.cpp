/*
 * Lays seven knobs over a skin picture and ties each one to its parameter. The constructor makes
 * the attachments and then sets the size, which leads to resized placing the knobs.
 */
#include "source/PluginEditor.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace PlumerinEQParameters;

PlumerinEQAudioProcessorEditor::PlumerinEQAudioProcessorEditor (PlumerinEQAudioProcessor& owner,
                                                                juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Plumerin_EQ_Skin_png, BinaryData::Plumerin_EQ_Skin_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    subAttachment = attachKnob (valueTreeState, subID, subSlider, " dB");
    band40HzAttachment = attachKnob (valueTreeState, band40HzID, band40HzSlider, " dB");
    band160HzAttachment = attachKnob (valueTreeState, band160HzID, band160HzSlider, " dB");
    band650HzAttachment = attachKnob (valueTreeState, band650HzID, band650HzSlider, " dB");
    band2500HzAttachment = attachKnob (valueTreeState, band2500HzID, band2500HzSlider, " dB");
    midAirAttachment = attachKnob (valueTreeState, midAirID, midAirSlider, " dB");
    highAirAttachment = attachKnob (valueTreeState, highAirID, highAirSlider, " dB");

    useWhiteThumbKnobs();
    // Setting the size makes JUCE call resized, so this comes last, once the knobs are set up.
    setSize (800, 400);
}

void PlumerinEQAudioProcessorEditor::resized()
{
    // The positions are pixels on the 800 x 400 skin. The editor tests find the knobs by these
    // same rectangles, so a moved knob has to be moved there too.
    subSlider.setBounds (191, 280, 80, 80);
    band40HzSlider.setBounds (275, 280, 80, 80);
    band160HzSlider.setBounds (360, 280, 80, 80);
    band650HzSlider.setBounds (445, 280, 80, 80);
    band2500HzSlider.setBounds (529, 280, 80, 80);
    midAirSlider.setBounds (29, 76, 174, 174);
    highAirSlider.setBounds (597, 76, 174, 174);
}
