/*
 * Declares the equaliser's editor, a skinned window whose knobs are linked to the processor's
 * parameter state through attachments.
 */
#pragma once

#include "frame/editor/SkinnedEditor.h"

class PlumerinEQAudioProcessor;

class PlumerinEQAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    PlumerinEQAudioProcessorEditor (PlumerinEQAudioProcessor& owner, juce::AudioProcessorValueTreeState& state);
    ~PlumerinEQAudioProcessorEditor() override = default;

    void resized() override;

private:
    juce::AudioProcessorValueTreeState& valueTreeState;

    juce::Slider subSlider, band40HzSlider, band160HzSlider, band650HzSlider, band2500HzSlider,
                 midAirSlider, highAirSlider;

    /* Members are destroyed in reverse order, so declaring the attachments after the sliders lets
       each one detach while its slider still exists. */
    std::unique_ptr<SliderAttachment> subAttachment, band40HzAttachment, band160HzAttachment, band650HzAttachment,
                                      band2500HzAttachment, midAirAttachment, highAirAttachment;

    PlumerinEQAudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlumerinEQAudioProcessorEditor)
};
