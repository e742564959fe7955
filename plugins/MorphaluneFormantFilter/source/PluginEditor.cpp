/*
 * Builds the fixed-size editor over the skin image and ties seven sliders to their parameters. The
 * constructor attaches the knobs first and sets the size last, which makes JUCE call resized() to
 * place them.
 */
#include "source/PluginEditor.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace MorphaluneFormantFilterParameters;

MorphaluneFormantFilterAudioProcessorEditor::MorphaluneFormantFilterAudioProcessorEditor (
    MorphaluneFormantFilterAudioProcessor& owner, juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Morphalune_Formant_Filter_Skin_png, BinaryData::Morphalune_Formant_Filter_Skin_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    // Width is a filter Q and has no unit, hence the empty suffix. The returned attachment must be
    // kept, because the knob follows its parameter only while the attachment lives.
    widthAttachment = attachOutlinelessKnob (widthID, widthSlider, {});
    mixAttachment = attachOutlinelessKnob (mixID, mixSlider, " %");
    inputAttachment = attachOutlinelessKnob (inputID, inputSlider, " dB");
    aVowelAttachment = attachOutlinelessKnob (aVowelID, aVowelSlider, " %");
    eeVowelAttachment = attachOutlinelessKnob (eeVowelID, eeVowelSlider, " %");
    uVowelAttachment = attachOutlinelessKnob (uVowelID, uVowelSlider, " %");
    outputAttachment = attachOutlinelessKnob (outputID, outputSlider, " dB");

    useWhiteThumbKnobs();
    setSize (800, 400);
}

std::unique_ptr<mg::SkinnedEditor::SliderAttachment> MorphaluneFormantFilterAudioProcessorEditor::attachOutlinelessKnob (
    const juce::String& parameterID, juce::Slider& slider, const juce::String& suffix)
{
    // Alpha 0 makes the outline fully transparent.
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00FFFFFF));
    return attachKnob (valueTreeState, parameterID, slider, suffix);
}

void MorphaluneFormantFilterAudioProcessorEditor::resized()
{
    // Pixel positions for the 800 by 400 window: two large knobs above, five small ones in a row
    // below. The editor tests find and check knobs by these same bounds, so both have to change
    // together.
    widthSlider.setBounds (79, 82, 174, 174);
    mixSlider.setBounds (548, 82, 174, 174);
    inputSlider.setBounds (121, 292, 80, 80);
    aVowelSlider.setBounds (241, 292, 80, 80);
    eeVowelSlider.setBounds (360, 292, 80, 80);
    uVowelSlider.setBounds (480, 292, 80, 80);
    outputSlider.setBounds (599, 292, 80, 80);
}
