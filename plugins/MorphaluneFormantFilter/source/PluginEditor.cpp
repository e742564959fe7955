/*
 * Builds the editor on the skin image and ties seven knobs to their parameters. The constructor
 * makes the attachments and sets the size, and resized() places the knobs at the rectangles of the
 * layout header, so a control is moved there and not here.
 */
#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "BinaryData.h"

using namespace MorphaluneFormantFilterParameters;
using namespace MorphaluneFormantFilterLayout;

MorphaluneFormantFilterAudioProcessorEditor::MorphaluneFormantFilterAudioProcessorEditor (
    MorphaluneFormantFilterAudioProcessor& owner, juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Morphalune_Formant_Filter_Skin_png, BinaryData::Morphalune_Formant_Filter_Skin_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    // The returned attachments are kept because destroying one cuts the link between slider and
    // parameter. The width is a plain Q and has no unit.
    widthAttachment = attachOutlinelessKnob (widthID, widthSlider, {});
    mixAttachment = attachOutlinelessKnob (mixID, mixSlider, " %");
    inputAttachment = attachOutlinelessKnob (inputID, inputSlider, " dB");
    aVowelAttachment = attachOutlinelessKnob (aVowelID, aVowelSlider, " %");
    eeVowelAttachment = attachOutlinelessKnob (eeVowelID, eeVowelSlider, " %");
    uVowelAttachment = attachOutlinelessKnob (uVowelID, uVowelSlider, " %");
    outputAttachment = attachOutlinelessKnob (outputID, outputSlider, " dB");

    useWhiteThumbKnobs();
    // A change of size calls resized(), so this comes after the knobs are set up.
    setSize (editorWidth, editorHeight);
}

std::unique_ptr<mg::SkinnedEditor::SliderAttachment> MorphaluneFormantFilterAudioProcessorEditor::attachOutlinelessKnob (
    const juce::String& parameterID, juce::Slider& slider, const juce::String& suffix)
{
    // An alpha of 00 makes the text box outline fully transparent.
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00FFFFFF));
    return attachKnob (valueTreeState, parameterID, slider, suffix);
}

void MorphaluneFormantFilterAudioProcessorEditor::resized()
{
    widthSlider.setBounds (widthKnob);
    mixSlider.setBounds (mixKnob);
    inputSlider.setBounds (inputKnob);
    aVowelSlider.setBounds (aVowelKnob);
    eeVowelSlider.setBounds (eeVowelKnob);
    uVowelSlider.setBounds (uVowelKnob);
    outputSlider.setBounds (outputKnob);
}
