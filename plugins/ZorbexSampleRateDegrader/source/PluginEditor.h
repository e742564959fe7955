#pragma once

#include "frame/editor/SkinnedEditor.h"
#include "widgets/RotaryDotSlider.h"
#include "widgets/ValueLabel.h"

class MGPluginAudioProcessor;

/** The degrader's window: one knob, of which only the white dot shows over the skin's knob, and
    above it an editable value label in per cent. */
class MGPluginAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    MGPluginAudioProcessorEditor (MGPluginAudioProcessor& owner, juce::AudioProcessorValueTreeState& state);
    ~MGPluginAudioProcessorEditor() override;

    void resized() override;

private:
    void setUpControls();

    juce::AudioProcessorValueTreeState& valueTreeState;
    MGPluginAudioProcessor& audioProcessor;

    juce::Slider degradeSlider;
    std::unique_ptr<SliderAttachment> degradeAttachment;
    juce::Label degradeLabel;

    RotaryDotSlider knobLook { juce::Colour (0x00FFFFFF), 0.0f, 0.07f, 0.1f };
    ValueLabel valueLabelLook { juce::Colour (0x4C000000), juce::Colour (0xFFFFFFFF), 15.0f, 0.02f };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MGPluginAudioProcessorEditor)
};
