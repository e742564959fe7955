/*
 * Ties seven sliders to the chorus's parameters and lays them over a skin image. The constructor
 * hands the image to the base class and makes one attachment for each slider, then sets the size.
 * That in turn calls resized(), which takes each slider's place from the rectangles in the layout
 * header.
 */
#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace HalvenorChorusParameters;
using namespace HalvenorChorusLayout;

HalvenorChorusAudioProcessorEditor::HalvenorChorusAudioProcessorEditor (HalvenorChorusAudioProcessor& owner,
                                                                        juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Halvenor_Chorus_Skin_png, BinaryData::Halvenor_Chorus_Skin_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    rateAttachment = attachKnob (valueTreeState, rateID, rateSlider, " Hz");
    depthAttachment = attachKnob (valueTreeState, depthID, depthSlider, " %");
    delayAttachment = attachKnob (valueTreeState, delayID, delaySlider, " ms");
    feedbackAttachment = attachKnob (valueTreeState, feedbackID, feedbackSlider, " %");
    mixAttachment = attachKnob (valueTreeState, mixID, mixSlider, " %");
    inputAttachment = attachKnob (valueTreeState, inputID, inputSlider, " dB");
    outputAttachment = attachKnob (valueTreeState, outputID, outputSlider, " dB");

    useWhiteThumbKnobs();
    // Comes last because setSize() calls resized() at once when the size changes, and by then the
    // knobs are attached and set up.
    setSize (editorWidth, editorHeight);
}

void HalvenorChorusAudioProcessorEditor::resized()
{
    rateSlider.setBounds (rateKnob);
    depthSlider.setBounds (depthKnob);
    delaySlider.setBounds (delayKnob);
    feedbackSlider.setBounds (feedbackKnob);
    mixSlider.setBounds (mixKnob);
    inputSlider.setBounds (inputKnob);
    outputSlider.setBounds (outputKnob);
}
