/*
 * Builds the plugin window from the skin image in the binary data and the rectangles of the layout
 * header. The slider is the hub: the attachment ties it to the parameter and the label is bound to
 * the slider, not to the parameter.
 */
#include "source/PluginEditor.h"
#include "source/EditorLayout.h"
#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "widgets/KnobWithLabel.h"
#include "widgets/LabelBinding.h"
#include "BinaryData.h"

using namespace ZorbexDegraderParameters;
using namespace ZorbexSampleRateDegraderLayout;

MGPluginAudioProcessorEditor::MGPluginAudioProcessorEditor (MGPluginAudioProcessor& owner,
                                                            juce::AudioProcessorValueTreeState& state)
    : mg::SkinnedEditor (owner, BinaryData::Zorbex_Degrader_Skin_png, BinaryData::Zorbex_Degrader_Skin_pngSize),
      valueTreeState (state),
      audioProcessor (owner)
{
    setUpControls();
    // setSize() calls resized(), so it comes after the controls are set up.
    setSize (editorWidth, editorHeight);
}

MGPluginAudioProcessorEditor::~MGPluginAudioProcessorEditor()
{
    // The looks are declared after the controls, so they go first.
    degradeSlider.setLookAndFeel (nullptr);
    degradeLabel.setLookAndFeel (nullptr);
}

void MGPluginAudioProcessorEditor::setUpControls()
{
    setUpKnobWithLabel (*this, degradeSlider, knobLook, degradeLabel, valueLabelLook);
    // The attachment gives the slider the parameter's range and value before the label is bound to
    // it.
    degradeAttachment = std::make_unique<SliderAttachment> (valueTreeState, degradeID, degradeSlider);

    // Both lambdas copy the suffix because they can be called after this function has returned.
    // One decimal matches the parameter's 0.1 step: 42.5 shows as "42.5 %".
    const juce::String suffix (" %");
    LabelBinding::bindValueLabel (degradeSlider, degradeLabel,
                                  [suffix] (double value) { return juce::String (value, 1) + suffix; },
                                  [suffix] (const juce::String& text) { return LabelBinding::numberFromText (text, suffix); });
}

void MGPluginAudioProcessorEditor::resized()
{
    degradeSlider.setBounds (degradeKnob);
    degradeLabel.setBounds (degradeValueLabel);
}
