/*
 * Declares the clipper's editor window, which owns its sliders and their attachments but only
 * refers to the parameter state.
 */
#pragma once

#include "frame/editor/SkinnedEditor.h"

class GrimshellClipperAudioProcessor;

class GrimshellClipperAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    GrimshellClipperAudioProcessorEditor (GrimshellClipperAudioProcessor& owner, juce::AudioProcessorValueTreeState& state);
    ~GrimshellClipperAudioProcessorEditor() override = default;

    void resized() override;

private:
    juce::AudioProcessorValueTreeState& valueTreeState;

    juce::Slider gainSlider, outputSlider, slopeSlider, oversamplingSlider;

    /* Declared after the sliders and therefore destroyed before them, while the slider each
       attachment is tied to still exists. */
    std::unique_ptr<SliderAttachment> gainAttachment, outputAttachment, slopeAttachment, oversamplingAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GrimshellClipperAudioProcessorEditor)
};
