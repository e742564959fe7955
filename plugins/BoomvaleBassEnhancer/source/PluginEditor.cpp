/*
 * Lays three parameter knobs over the skin image; the constructor ties them to the state and sets
 * the window size last, which makes JUCE call resized() to place them.
 */
#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace BoomvaleBassEnhancerParameters;
using namespace BoomvaleBassEnhancerLayout;

BoomvaleBassEnhancerAudioProcessorEditor::BoomvaleBassEnhancerAudioProcessorEditor (BoomvaleBassEnhancerAudioProcessor& owner,
                                                                                    juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::BOOMVALE_SKIN_png, BinaryData::BOOMVALE_SKIN_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    // An attachment has to be destroyed before its slider, since it unregisters itself from the
    // slider on the way out.
    intensityAttachment = attachKnob (valueTreeState, intensityID, intensitySlider, " %");
    freqAttachment = attachKnob (valueTreeState, freqID, freqSlider, " Hz");
    gainAttachment = attachKnob (valueTreeState, gainID, gainSlider, " dB");

    useWhiteThumbKnobs();
    // The size change triggers resized(), so the knobs get their places here.
    setSize (editorWidth, editorHeight);
}

void BoomvaleBassEnhancerAudioProcessorEditor::resized()
{
    intensitySlider.setBounds (intensityKnob);
    freqSlider.setBounds (freqKnob);
    gainSlider.setBounds (gainKnob);
}
