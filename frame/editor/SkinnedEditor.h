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

    /** Sets an on/off switch up the suite's way: the two embedded images (the "on" one shows while
        the switch is on or held down), the whole button area takes clicks, a click toggles it, the
        pointing-hand cursor; shows it and attaches it to its parameter. Set any onClick /
        onStateChange after this call, so that they do not run for the attachment's first update. */
    std::unique_ptr<ButtonAttachment> attachImageToggle (juce::AudioProcessorValueTreeState& state,
                                                         const juce::String& parameterID,
                                                         juce::ImageButton& button,
                                                         const void* offImageData, int offImageSize,
                                                         const void* onImageData, int onImageSize);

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
