#pragma once

#include "frame/editor/SkinnedEditor.h"

class TrillbugPitchShifterAudioProcessor;

/** An image toggle that knows whether its current click comes from the user (mouse, keyboard or
    accessibility) or from its parameter attachment following the host or a restored state. */
class UserClickImageButton : public juce::ImageButton
{
public:
    bool isUserClick() const noexcept { return userClick; }

    void mouseUp (const juce::MouseEvent& event) override
    {
        const juce::ScopedValueSetter<bool> user (userClick, true);
        juce::ImageButton::mouseUp (event);
    }

    void handleCommandMessage (int commandId) override // triggerClick(): keyboard and accessibility
    {
        const juce::ScopedValueSetter<bool> user (userClick, true);
        juce::ImageButton::handleCommandMessage (commandId);
    }

private:
    bool userClick = false;
};

class TrillbugPitchShifterAudioProcessorEditor : public mg::SkinnedEditor
{
public:
    TrillbugPitchShifterAudioProcessorEditor (TrillbugPitchShifterAudioProcessor& owner, juce::AudioProcessorValueTreeState& state);
    ~TrillbugPitchShifterAudioProcessorEditor() override = default;

    void resized() override;

private:
    /** The pitch knob moved: while linked, a move made by the user carries the formant knob along. */
    void pitchChanged();

    /** The user switched the link: on snaps the formant to the pitch. */
    void linkClicked();

    juce::AudioProcessorValueTreeState& valueTreeState;

    juce::Slider pitchSlider, formantSlider, filterSlider, driveSlider, mixSlider;
    UserClickImageButton formantLinkButton;

    std::unique_ptr<SliderAttachment> pitchAttachment, formantAttachment;
    std::unique_ptr<ButtonAttachment> formantLinkAttachment;
    std::unique_ptr<SliderAttachment> filterAttachment, driveAttachment, mixAttachment;

    TrillbugPitchShifterAudioProcessor& audioProcessor;
    int pitchGestures = 0; // > 0 while the user turns, types into or resets the pitch knob

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrillbugPitchShifterAudioProcessorEditor)
};
