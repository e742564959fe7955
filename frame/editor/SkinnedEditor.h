#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace mg
{

/** What every Marrowgate editor shares: a fixed-size window that paints one embedded skin image
    stretched over its whole area, with rotary knobs tied to parameters placed over it. */
class SkinnedEditor : public juce::AudioProcessorEditor
{
public:
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;

    SkinnedEditor (juce::AudioProcessor& owner, const void* skinData, int skinDataSize);

    void paint (juce::Graphics& g) override;

protected:
    /** Sets a knob up the suite's way (vertical drag, editable text box of JUCE's default size, the
        unit suffix), shows it and attaches it to its parameter. */
    std::unique_ptr<SliderAttachment> attachKnob (juce::AudioProcessorValueTreeState& state,
                                                  const juce::String& parameterID,
                                                  juce::Slider& slider,
                                                  const juce::String& suffix,
                                                  juce::Slider::TextEntryBoxPosition textBox = juce::Slider::TextBoxAbove);

    /** Only the white thumb of a knob shows over the skin: the rotary track and fill are made
        transparent. Set on JUCE's default look-and-feel, which every component without a
        look-and-feel of its own shares. */
    void useWhiteThumbKnobs();

private:
    const void* const skinData;
    const int skinDataSize;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SkinnedEditor)
};

} // namespace mg
