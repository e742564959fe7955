/*
 * Builds the editor on a skin image: the constructor ties three knobs to their parameters, and
 * resized places them from the rectangles shared through the layout header.
 */
#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace GlimmerlyAirEnhancerParameters;
using namespace GlimmerlyAirEnhancerLayout;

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
    // A change of size makes JUCE call resized() at once, so this comes last, when the knobs are
    // already attached and can be given their bounds.
    setSize (editorWidth, editorHeight);
}

void GlimmerlyAirEnhancerAudioProcessorEditor::resized()
{
    airSlider.setBounds (airKnob);
    freqSlider.setBounds (freqKnob);
    gainSlider.setBounds (gainKnob);
}
