#include "frame/editor/SkinnedEditor.h"

namespace mg
{

SkinnedEditor::SkinnedEditor (juce::AudioProcessor& owner, const void* data, int dataSize)
    : juce::AudioProcessorEditor (owner), skinData (data), skinDataSize (dataSize)
{
}

void SkinnedEditor::paint (juce::Graphics& g)
{
    const auto skin = juce::ImageCache::getFromMemory (skinData, skinDataSize);

    if (skin.isValid())
        g.drawImage (skin, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

std::unique_ptr<SkinnedEditor::SliderAttachment> SkinnedEditor::attachKnob (juce::AudioProcessorValueTreeState& state,
                                                                           const juce::String& parameterID,
                                                                           juce::Slider& slider,
                                                                           const juce::String& suffix,
                                                                           juce::Slider::TextEntryBoxPosition textBox)
{
    slider.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    slider.setTextBoxStyle (textBox, false, slider.getTextBoxWidth(), slider.getTextBoxHeight());
    slider.setTextValueSuffix (suffix);
    addAndMakeVisible (slider);
    return std::make_unique<SliderAttachment> (state, parameterID, slider);
}

void SkinnedEditor::useWhiteThumbKnobs()
{
    auto& defaults = getLookAndFeel();
    defaults.setColour (juce::Slider::thumbColourId, juce::Colour (0xFFFFFFFF));
    defaults.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0x00FFFFFF));
    defaults.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0x00FFFFFF));
}

} // namespace mg
