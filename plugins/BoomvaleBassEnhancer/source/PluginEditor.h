/*
 * Declares an editor window with three knobs, each linked to a parameter by an attachment.
 */
#pragma once

#include "frame/editor/SkinnedEditor.h"

class BoomvaleBassEnhancerAudioProcessor;

class BoomvaleBassEnhancerAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    BoomvaleBassEnhancerAudioProcessorEditor (BoomvaleBassEnhancerAudioProcessor& owner, juce::AudioProcessorValueTreeState& state);
    ~BoomvaleBassEnhancerAudioProcessorEditor() override = default;

    void resized() override;

private:
    juce::AudioProcessorValueTreeState& valueTreeState;

    juce::Slider intensitySlider, freqSlider, gainSlider;

    /* Declared after the sliders and so destroyed before them: an attachment refers to its slider
       and must not outlive it. */
    std::unique_ptr<SliderAttachment> intensityAttachment, freqAttachment, gainAttachment;

    BoomvaleBassEnhancerAudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BoomvaleBassEnhancerAudioProcessorEditor)
};
