/*
 * Builds the chorus editor by tying a rotary slider to each parameter and placing the sliders at
 * fixed points on the skin image. The constructor connects the knobs first and sets the size last,
 * which brings in resized() for the placement.
 */
#include "source/PluginEditor.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace HalvenorChorusParameters;

HalvenorChorusAudioProcessorEditor::HalvenorChorusAudioProcessorEditor (HalvenorChorusAudioProcessor& owner,
                                                                        juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Halvenor_Chorus_Skin_png, BinaryData::Halvenor_Chorus_Skin_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    // The returned attachment has to be kept: once it is destroyed, slider and parameter no longer
    // follow each other.
    rateAttachment = attachKnob (valueTreeState, rateID, rateSlider, " Hz");
    depthAttachment = attachKnob (valueTreeState, depthID, depthSlider, " %");
    delayAttachment = attachKnob (valueTreeState, delayID, delaySlider, " ms");
    feedbackAttachment = attachKnob (valueTreeState, feedbackID, feedbackSlider, " %");
    mixAttachment = attachKnob (valueTreeState, mixID, mixSlider, " %");
    inputAttachment = attachKnob (valueTreeState, inputID, inputSlider, " dB");
    outputAttachment = attachKnob (valueTreeState, outputID, outputSlider, " dB");

    useWhiteThumbKnobs();
    setSize (800, 400);
}

void HalvenorChorusAudioProcessorEditor::resized()
{
    // Pixel positions belong to the 800 x 400 skin and do not scale. The depth knob ends at y = 82
    // + 174 = 256, clear of the row starting at 292.
    rateSlider.setBounds (241, 292, 80, 80);
    depthSlider.setBounds (79, 82, 174, 174);
    delaySlider.setBounds (360, 292, 80, 80);
    feedbackSlider.setBounds (480, 292, 80, 80);
    mixSlider.setBounds (548, 82, 174, 174);
    inputSlider.setBounds (121, 292, 80, 80);
    outputSlider.setBounds (599, 292, 80, 80);
}
