/*
 * Places the clipper's four knobs over a skin image and ties each one to its parameter. The
 * constructor attaches the knobs and then fixes the size, and that change of size makes JUCE call
 * resized(), which positions them. The bounds are absolute, so they fit only this size and skin.
 */
#include "source/PluginEditor.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace GrimshellClipperParameters;

GrimshellClipperAudioProcessorEditor::GrimshellClipperAudioProcessorEditor (GrimshellClipperAudioProcessor& owner,
                                                                            juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::GRIMSHELL_CLIPPER_SKIN_png, BinaryData::GRIMSHELL_CLIPPER_SKIN_pngSize),
      valueTreeState (state)
{
    gainAttachment = attachKnob (valueTreeState, gainID, gainSlider, " dB");
    outputAttachment = attachKnob (valueTreeState, outputID, outputSlider, " dB");
    slopeAttachment = attachKnob (valueTreeState, slopeID, slopeSlider, {});
    // Slope and oversampling get no unit suffix, since their texts can be words such as "SOFT" or
    // "OFF".
    oversamplingAttachment = attachKnob (valueTreeState, oversamplingID, oversamplingSlider, {});

    useWhiteThumbKnobs();
    setSize (800, 400);
}

void GrimshellClipperAudioProcessorEditor::resized()
{
    gainSlider.setBounds (40, 85, 174, 174);
    outputSlider.setBounds (590, 85, 174, 174);
    slopeSlider.setBounds (269, 280, 80, 80);
    oversamplingSlider.setBounds (451, 280, 80, 80);
}
