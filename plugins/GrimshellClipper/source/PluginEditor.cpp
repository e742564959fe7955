/*
 * Builds the clipper's window: the constructor ties four knobs to their parameters in the value
 * tree it is handed, and resized() places them at the rectangles of the layout header. No values
 * are kept here.
 */
#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace GrimshellClipperParameters;
using namespace GrimshellClipperLayout;

GrimshellClipperAudioProcessorEditor::GrimshellClipperAudioProcessorEditor (GrimshellClipperAudioProcessor& owner,
                                                                            juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::GRIMSHELL_CLIPPER_SKIN_png, BinaryData::GRIMSHELL_CLIPPER_SKIN_pngSize),
      valueTreeState (state)
{
    gainAttachment = attachKnob (valueTreeState, gainID, gainSlider, " dB");
    outputAttachment = attachKnob (valueTreeState, outputID, outputSlider, " dB");
    slopeAttachment = attachKnob (valueTreeState, slopeID, slopeSlider, {});
    oversamplingAttachment = attachKnob (valueTreeState, oversamplingID, oversamplingSlider, {});

    useWhiteThumbKnobs();
    // Comes last because a change of size makes JUCE call resized() at once, so the knobs are
    // already attached when they are placed.
    setSize (editorWidth, editorHeight);
}

void GrimshellClipperAudioProcessorEditor::resized()
{
    gainSlider.setBounds (gainKnob);
    outputSlider.setBounds (outputKnob);
    slopeSlider.setBounds (slopeKnob);
    oversamplingSlider.setBounds (oversamplingKnob);
}
