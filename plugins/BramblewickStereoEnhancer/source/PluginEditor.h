/*
 * Declares the editor window, which owns its controls and their attachments but only refers to the
 * processor and its parameter state, so both have to outlive it.
 */
#pragma once

#include "frame/editor/SkinnedEditor.h"

class BramblewickStereoEnhancerAudioProcessor;

class BramblewickStereoEnhancerAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    BramblewickStereoEnhancerAudioProcessorEditor (BramblewickStereoEnhancerAudioProcessor& owner,
                                                   juce::AudioProcessorValueTreeState& state);
    ~BramblewickStereoEnhancerAudioProcessorEditor() override = default;

    void resized() override;

private:
    juce::AudioProcessorValueTreeState& valueTreeState;

    juce::Slider widenessSlider, lowBypassSlider, panSlider;
    juce::ImageButton checkMonoButton;

    /* Declared after the controls, so they are destroyed first and can detach while the sliders
       and the button still exist. */
    std::unique_ptr<SliderAttachment> widenessAttachment, lowBypassAttachment, panAttachment;
    std::unique_ptr<ButtonAttachment> checkMonoAttachment;

    BramblewickStereoEnhancerAudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BramblewickStereoEnhancerAudioProcessorEditor)
};
