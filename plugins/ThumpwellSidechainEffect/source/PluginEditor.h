#pragma once

#include "frame/editor/SkinnedEditor.h"
#include "source/AudioDisplay.h"
#include "widgets/RotaryDotSlider.h"
#include "widgets/ValueLabel.h"

class MGPluginAudioProcessor;

/** The sidechain effect's portrait window: the live display in its frame near the top, the large
    shape knob between rate and offset, and input, mix and output below. Every knob is a dot knob
    with an editable value label above it. */
class MGPluginAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    MGPluginAudioProcessorEditor (MGPluginAudioProcessor& owner, juce::AudioProcessorValueTreeState& state);
    ~MGPluginAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    enum class TextMode { number, names };

    void setUpControls();
    void setUpControl (juce::Slider& slider, std::unique_ptr<SliderAttachment>& attachment, juce::Label& label,
                       const juce::String& parameterID, RotaryDotSlider& look, TextMode mode, int decimals,
                       const juce::String& suffix, const juce::StringArray& names);
    void openDisplayLink();

    juce::AudioProcessorValueTreeState& valueTreeState;
    MGPluginAudioProcessor& audioProcessor;

    juce::Slider rateSlider, shapeSlider, offsetSlider;
    std::unique_ptr<SliderAttachment> rateAttachment, shapeAttachment, offsetAttachment;
    juce::Label rateLabel, shapeLabel, offsetLabel;

    juce::Slider inputSlider, mixSlider, outputSlider;
    std::unique_ptr<SliderAttachment> inputAttachment, mixAttachment, outputAttachment;
    juce::Label inputLabel, mixLabel, outputLabel;

    RotaryDotSlider shapeKnobLook { juce::Colour::fromString ("FF870d0d"), 2.0f, 0.07f, 0.1f };
    RotaryDotSlider smallKnobLook { juce::Colour::fromString ("FF120c78"), 2.0f, 0.1f, 0.2f };
    RotaryDotSlider levelKnobLook { juce::Colour (0xFF000000), 2.0f, 0.1f, 0.2f };
    ValueLabel valueLabelLook { juce::Colour (0x4C000000), juce::Colour (0xFFFFFFFF), 15.0f, 0.02f };

    const juce::StringArray rateNames { "1/64", "1/32", "1/16", "1/8", "1/4", "1/2", "1 BAR" };
    const juce::StringArray shapeNames { "Classic", "Punch", "Quick", "Short", "Shorter", "Tight", "Tighter" };

    AudioDisplay display;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MGPluginAudioProcessorEditor)
};
