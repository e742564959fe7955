/*
 * Declares the bitcrusher's editor window. It owns the sliders and their attachments, while the
 * parameter state and the processor are held by reference and must outlive it.
 */
#pragma once

#include "frame/editor/SkinnedEditor.h"

class GrittlebyVocalBitCrusherPluginAudioProcessor;

class GrittlebyVocalBitCrusherPluginAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    GrittlebyVocalBitCrusherPluginAudioProcessorEditor (GrittlebyVocalBitCrusherPluginAudioProcessor& owner,
                                                        juce::AudioProcessorValueTreeState& state);
    ~GrittlebyVocalBitCrusherPluginAudioProcessorEditor() override = default;

    void resized() override;

private:
    juce::AudioProcessorValueTreeState& valueTreeState;

    juce::Slider bitDepthSlider, gainSlider, mixSlider;

    // Must stay below the sliders: members are destroyed in reverse order, so each attachment goes
    // before its slider.
    std::unique_ptr<SliderAttachment> bitDepthAttachment, gainAttachment, mixAttachment;

    GrittlebyVocalBitCrusherPluginAudioProcessor& audioProcessor; // not used by this editor

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GrittlebyVocalBitCrusherPluginAudioProcessorEditor)
};
