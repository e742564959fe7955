/*
 * Declares the delay editor, which keeps the controls, their value labels and the attachments to
 * the parameter state. The static text functions need no editor, so they can be passed as plain
 * functions to attachLabelledKnob() or called alone.
 */
#pragma once

#include "frame/editor/SkinnedEditor.h"

class SlowmireDelayAudioProcessor;

class SlowmireDelayAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    SlowmireDelayAudioProcessorEditor (SlowmireDelayAudioProcessor& owner, juce::AudioProcessorValueTreeState& state);
    ~SlowmireDelayAudioProcessorEditor() override = default;

    void resized() override;

    /** The texts of the value labels. */
    static juce::String decibelText (double value);
    static juce::String frequencyText (double value);
    static juce::String percentText (double value);

private:
    /** Sets a knob without a text box up, with its value label above it kept in step. */
    std::unique_ptr<SliderAttachment> attachLabelledKnob (const juce::String& parameterID, juce::Slider& slider,
                                                          juce::Label& label, std::function<juce::String (double)> text);

    /* The time label's text function reads this list through the editor on each value change. As
       the first member it is destroyed after the sliders that hold such callbacks. */
    const juce::StringArray noteNames;
    juce::AudioProcessorValueTreeState& valueTreeState;

    juce::Slider timeSlider, feedbackSlider, lowCutSlider, highCutSlider, mixSlider;
    juce::ImageButton pingPongButton;

    /* The attachments follow the controls in declaration order and so are destroyed first, while
       the slider or button they detach from still exists. */
    std::unique_ptr<SliderAttachment> timeAttachment, feedbackAttachment;
    std::unique_ptr<ButtonAttachment> pingPongAttachment;
    std::unique_ptr<SliderAttachment> lowCutAttachment, highCutAttachment, mixAttachment;

    juce::Label timeLabel, feedbackLabel, lowCutLabel, highCutLabel, mixLabel;

    SlowmireDelayAudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SlowmireDelayAudioProcessorEditor)
};
