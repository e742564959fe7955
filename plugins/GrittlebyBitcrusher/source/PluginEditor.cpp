/*
 * Builds the bitcrusher's window: the constructor attaches three knobs to the parameters of the
 * given value tree, and resized() places them at the layout header's rectangles.
 */
#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace GrittlebyBitcrusherParameters;
using namespace GrittlebyBitcrusherLayout;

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
    // Setting the size makes JUCE call resized(), so this follows the attachments and the knobs
    // are placed once they are set up.
    setSize (editorWidth, editorHeight);
}

void GrittlebyVocalBitCrusherPluginAudioProcessorEditor::resized()
{
    bitDepthSlider.setBounds (bitDepthKnob);
    gainSlider.setBounds (gainKnob);
    mixSlider.setBounds (mixKnob);
}
