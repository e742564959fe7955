/*
 * Builds the equaliser's window on a skin image and ties seven knobs to the parameters of the
 * value tree state passed in. The constructor makes the attachments first and sets the size last;
 * the size change leads to resized(), which puts the knobs on the layout's rectangles. From then
 * on the attachments carry values between knobs and parameters in both directions.
 */
#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace PlumerinEQParameters;
using namespace PlumerinEQLayout;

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
    // Setting the size calls resized() at once, from inside the constructor, so whatever resized()
    // touches must be ready before this line.
    setSize (editorWidth, editorHeight);
}

void PlumerinEQAudioProcessorEditor::resized()
{
    subSlider.setBounds (subKnob);
    band40HzSlider.setBounds (band40HzKnob);
    band160HzSlider.setBounds (band160HzKnob);
    band650HzSlider.setBounds (band650HzKnob);
    band2500HzSlider.setBounds (band2500HzKnob);
    midAirSlider.setBounds (midAirKnob);
    highAirSlider.setBounds (highAirKnob);
}
