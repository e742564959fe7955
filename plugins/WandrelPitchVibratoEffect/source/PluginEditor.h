/*
 * Declares the editor, whose knobs and switch are tied to the parameters through attachment
 * objects. Two rate knobs share one place, and the switch's state decides which is visible.
 */
#pragma once

#include "frame/editor/SkinnedEditor.h"

class WandrelPitchVibratoAudioProcessor;

class WandrelPitchVibratoAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    WandrelPitchVibratoAudioProcessorEditor (WandrelPitchVibratoAudioProcessor& owner, juce::AudioProcessorValueTreeState& state);
    ~WandrelPitchVibratoAudioProcessorEditor() override = default;

    void resized() override;

private:
    /** Shows the synchronised rate knob while sync is on, the free one otherwise. */
    void showRateKnobForSync();

    juce::AudioProcessorValueTreeState& valueTreeState;

    juce::Slider vibratoSlider, speedSlider, speedSyncedSlider, mixSlider;
    /* Declared after the sliders on purpose: members are destroyed in reverse order, and an
       attachment still unregisters from its slider while being destroyed. The button and its
       attachment below keep the same order. */
    std::unique_ptr<SliderAttachment> vibratoAttachment, speedAttachment, speedSyncedAttachment, mixAttachment;

    juce::ImageButton syncButton;
    std::unique_ptr<ButtonAttachment> syncAttachment;

    WandrelPitchVibratoAudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WandrelPitchVibratoAudioProcessorEditor)
};
