/*
 * Declares the saturation editor, which keeps three sliders and the attachments that tie them to
 * the parameters of the state it is given.
 */
#pragma once

#include "frame/editor/SkinnedEditor.h"

class PlumpkinVocalSaturationPluginAudioProcessor;

class PlumpkinVocalSaturationPluginAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    PlumpkinVocalSaturationPluginAudioProcessorEditor (PlumpkinVocalSaturationPluginAudioProcessor& owner,
                                                       juce::AudioProcessorValueTreeState& state);
    ~PlumpkinVocalSaturationPluginAudioProcessorEditor() override = default;

    void resized() override;

private:
    juce::AudioProcessorValueTreeState& valueTreeState;

    juce::Slider inputSlider, mixSlider, outputSlider;

    // Declared after the sliders and so destroyed before them: an attachment still refers to its
    // slider when it detaches.
    std::unique_ptr<SliderAttachment> inputAttachment, mixAttachment, outputAttachment;

    PlumpkinVocalSaturationPluginAudioProcessor& audioProcessor; // not used by this editor

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlumpkinVocalSaturationPluginAudioProcessorEditor)
};
