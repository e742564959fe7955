/*
 * Ties three knobs to their parameters, each with its unit as text suffix, and places them over
 * the skin image. The bounds are fixed pixels for the 800 by 400 window.
 */
#include "source/PluginEditor.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace BoomvaleBassEnhancerParameters;

BoomvaleBassEnhancerAudioProcessorEditor::BoomvaleBassEnhancerAudioProcessorEditor (BoomvaleBassEnhancerAudioProcessor& owner,
                                                                                    juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::BOOMVALE_SKIN_png, BinaryData::BOOMVALE_SKIN_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    intensityAttachment = attachKnob (valueTreeState, intensityID, intensitySlider, " %");
    freqAttachment = attachKnob (valueTreeState, freqID, freqSlider, " Hz");
    gainAttachment = attachKnob (valueTreeState, gainID, gainSlider, " dB");

    useWhiteThumbKnobs();
    // Setting the size makes JUCE call resized(), which places the knobs, so it comes after they
    // are attached.
    setSize (800, 400);
}

void BoomvaleBassEnhancerAudioProcessorEditor::resized()
{
    intensitySlider.setBounds (431, 146, 170, 170);
    freqSlider.setBounds (345, 239, 80, 80);
    gainSlider.setBounds (608, 239, 80, 80);
}
