/*
 * Declares the chorus editor, which keeps its sliders together with the attachments linking them
 * to the processor's parameter state.
 */
#pragma once

#include "frame/editor/SkinnedEditor.h"

/* A forward declaration is enough, since the class is used here by reference. */
class HalvenorChorusAudioProcessor;

class HalvenorChorusAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    HalvenorChorusAudioProcessorEditor (HalvenorChorusAudioProcessor& owner, juce::AudioProcessorValueTreeState& state);
    ~HalvenorChorusAudioProcessorEditor() override = default;

    void resized() override;

private:
    juce::AudioProcessorValueTreeState& valueTreeState;

    juce::Slider rateSlider, depthSlider, delaySlider, feedbackSlider, mixSlider, inputSlider, outputSlider;

    /* Declared after the sliders so that they are destroyed before them; an attachment still
       unregisters from its slider on destruction. */
    std::unique_ptr<SliderAttachment> rateAttachment, depthAttachment, delayAttachment, feedbackAttachment,
                                      mixAttachment, inputAttachment, outputAttachment;

    HalvenorChorusAudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HalvenorChorusAudioProcessorEditor)
};
