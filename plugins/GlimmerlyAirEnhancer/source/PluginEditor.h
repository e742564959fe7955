/*
 * Declares the plugin's editor, which owns its sliders and their parameter attachments and only
 * refers to the processor and the parameter state.
 */
#pragma once

#include "frame/editor/SkinnedEditor.h"

class GlimmerlyAirEnhancerAudioProcessor;

class GlimmerlyAirEnhancerAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    GlimmerlyAirEnhancerAudioProcessorEditor (GlimmerlyAirEnhancerAudioProcessor& owner, juce::AudioProcessorValueTreeState& state);
    ~GlimmerlyAirEnhancerAudioProcessorEditor() override = default;

    void resized() override;

private:
    juce::AudioProcessorValueTreeState& valueTreeState;

    juce::Slider airSlider, freqSlider, gainSlider;

    /* Declared after the sliders so that they are destroyed first, while the sliders they are
       attached to still exist. */
    std::unique_ptr<SliderAttachment> airAttachment, freqAttachment, gainAttachment;

    GlimmerlyAirEnhancerAudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlimmerlyAirEnhancerAudioProcessorEditor)
};
