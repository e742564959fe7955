/*
 * Declares the editor with its sliders and the attachments that link them to the value tree state.
 * State and processor are held by reference, so both must outlive the editor.
 */
#pragma once

#include "frame/editor/SkinnedEditor.h"

class MorphaluneFormantFilterAudioProcessor;

class MorphaluneFormantFilterAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    MorphaluneFormantFilterAudioProcessorEditor (MorphaluneFormantFilterAudioProcessor& owner,
                                                 juce::AudioProcessorValueTreeState& state);
    ~MorphaluneFormantFilterAudioProcessorEditor() override = default;

    void resized() override;

private:
    /** A knob of this editor: the suite's knob with a text box that has no visible outline. */
    std::unique_ptr<SliderAttachment> attachOutlinelessKnob (const juce::String& parameterID, juce::Slider& slider,
                                                             const juce::String& suffix);

    juce::AudioProcessorValueTreeState& valueTreeState;

    juce::Slider widthSlider, mixSlider, inputSlider, aVowelSlider, eeVowelSlider, uVowelSlider, outputSlider;

    /* Declared after the sliders so that they are destroyed first: an attachment's destructor
       still removes its listener from the slider. */
    std::unique_ptr<SliderAttachment> widthAttachment, mixAttachment, inputAttachment, aVowelAttachment,
                                      eeVowelAttachment, uVowelAttachment, outputAttachment;

    MorphaluneFormantFilterAudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MorphaluneFormantFilterAudioProcessorEditor)
};
