/*
 * Places the bitcrusher's three knobs over a skin image and ties each to its parameter. Setting
 * the size at the end of the constructor makes JUCE call resized(), which gives the knobs their
 * bounds. Those are absolute and fit only the 800 by 500 skin.
 */
#include "source/PluginEditor.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace GrittlebyBitcrusherParameters;

GrittlebyVocalBitCrusherPluginAudioProcessorEditor::GrittlebyVocalBitCrusherPluginAudioProcessorEditor (
    GrittlebyVocalBitCrusherPluginAudioProcessor& owner, juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Grittleby_Skin_png, BinaryData::Grittleby_Skin_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    bitDepthAttachment = attachKnob (valueTreeState, bitDepthID, bitDepthSlider, " %");
    gainAttachment = attachKnob (valueTreeState, gainID, gainSlider, " dB");
    mixAttachment = attachKnob (valueTreeState, mixID, mixSlider, " %");

    useWhiteThumbKnobs();
    setSize (800, 500);
}

void GrittlebyVocalBitCrusherPluginAudioProcessorEditor::resized()
{
    bitDepthSlider.setBounds (45, 120, 210, 210);
    gainSlider.setBounds (543, 176, 96, 96);
    mixSlider.setBounds (658, 176, 96, 96);
}
