/*
 * Shows the saturator's three knobs on a skin image and links each to its parameter through an
 * attachment. The knobs are set up before the size is set, because that call runs resized(), which
 * gives them their fixed places in the 800 by 400 window.
 */
#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace PlumpkinSaturationParameters;
using namespace PlumpkinSaturationLayout;

PlumpkinVocalSaturationPluginAudioProcessorEditor::PlumpkinVocalSaturationPluginAudioProcessorEditor (
    PlumpkinVocalSaturationPluginAudioProcessor& owner, juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Plumpkin_Saturation_Skin_png, BinaryData::Plumpkin_Saturation_Skin_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    // The value boxes sit to the right of the knobs.
    inputAttachment = attachKnob (valueTreeState, inputID, inputSlider, " dB", juce::Slider::TextBoxRight);
    // No unit suffix: the mix is a share from 0 to 1, not a level.
    mixAttachment = attachKnob (valueTreeState, mixID, mixSlider, {}, juce::Slider::TextBoxRight);
    outputAttachment = attachKnob (valueTreeState, outputID, outputSlider, " dB", juce::Slider::TextBoxRight);

    useWhiteThumbKnobs();
    setSize (editorWidth, editorHeight);
}

void PlumpkinVocalSaturationPluginAudioProcessorEditor::resized()
{
    inputSlider.setBounds (inputKnob);
    mixSlider.setBounds (mixKnob);
    outputSlider.setBounds (outputKnob);
}
