/*
 * Builds the editor on its skin image, ties three sliders to the air, freq and gain parameters,
 * and places them at fixed positions.
 */
#include "source/PluginEditor.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace GlimmerlyAirEnhancerParameters;

GlimmerlyAirEnhancerAudioProcessorEditor::GlimmerlyAirEnhancerAudioProcessorEditor (GlimmerlyAirEnhancerAudioProcessor& owner,
                                                                                    juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Glimmerly_Air_Enhancer_Skin_png, BinaryData::Glimmerly_Air_Enhancer_Skin_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    airAttachment = attachKnob (valueTreeState, airID, airSlider, " %");
    freqAttachment = attachKnob (valueTreeState, freqID, freqSlider, {}); // the parameter's text carries " kHz"
    gainAttachment = attachKnob (valueTreeState, gainID, gainSlider, " dB");

    useWhiteThumbKnobs();
    // Setting the size triggers resized, which gives the sliders their bounds.
    setSize (800, 400);
}

void GlimmerlyAirEnhancerAudioProcessorEditor::resized()
{
    // Pixel positions within the 800 by 400 editor. AirEditorTests.cpp finds the sliders by these
    // same rectangles, so both must change together.
    airSlider.setBounds (431, 146, 170, 170);
    freqSlider.setBounds (345, 239, 80, 80);
    gainSlider.setBounds (608, 239, 80, 80);
}
